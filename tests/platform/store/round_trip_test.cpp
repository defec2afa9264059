/*
 * Checks that values come back from the store as they went in, across a reopen and between numbers
 * and text. A table of awkward keys and values is written through a helper that picks the setter
 * by kind, then read back both through a new store and straight from the file. Further tests run
 * on a file and in memory to hold both to the same rules. The last part opens relative names that
 * SQLite could take for something other than a file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::TempFolder;
using Value = SettingsStore::Value;

struct StoredCase {
    const char* what;
    std::string key;
    Value value;
};

// Built on first use and shared by the writing and the checking loop. The strings with an embedded
// NUL give their length, 3 + 1 + 3 = 7 for the key, because building from a plain literal would
// stop at the NUL.
const std::vector<StoredCase>& storedCases() {
    static const std::vector<StoredCase> cases = {
        {"Base64 text", "gqowledr", std::string("MTIzNA==")},
        {"integer", "AlqiwPokknnqqQQ", 100},
        {"negative", "neg", -5},
        {"largest", "max", INT_MAX},
        {"smallest", "min", INT_MIN},
        {"zero written", "NI32QOHU7IBCM11HA", 0},
        {"empty text", "empty", std::string()},
        {"SQL-looking key and value", "k'); DROP TABLE settings; --",
         std::string("x'y\"z; DELETE FROM settings")},
        {"UTF-8", "ninvuqbubvjbkbnkj1nio11fnu22fev", std::string("기사 ナイト")},
        {"embedded NUL", std::string("nul\0key", 7), std::string("a\0b", 3)},
    };
    return cases;
}

// Picks the setter by the kind the variant holds, so that the value is stored as that kind; text
// is what remains once int is ruled out.
void store(SettingsStore& s, const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        s.setInt(key, *number);
    } else {
        s.setString(key, std::get<std::string>(value));
    }
}

TEST(StoreRoundTrip, FlushedValuesSurviveReopenWithTheirKind) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        // The scope destroys the first store, so the values below can only come from the file.
        auto s = SettingsStore::open(path);
        ASSERT_TRUE(s->persistent());
        for (const auto& c : storedCases()) {
            store(*s, c.key, c.value);
            s->flush();
        }
    }
    auto reopened = SettingsStore::open(path);
    ASSERT_TRUE(reopened->persistent());
    const auto snapshot = reopened->snapshot();
    // The count catches keys that were split, merged or added, while the loop catches those that
    // were lost or altered.
    EXPECT_EQ(snapshot.size(), storedCases().size());
    for (const auto& c : storedCases()) {
        SCOPED_TRACE(c.what);
        // Stops here on a missing key, as at() would throw.
        ASSERT_TRUE(snapshot.count(c.key));
        EXPECT_EQ(snapshot.at(c.key), c.value);
    }
    EXPECT_EQ(storetest::readSaveFile(path), snapshot);
}

TEST(StoreRoundTrip, ASetNoFlushFollowsIsNotKept) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        auto s = SettingsStore::open(path);
        s->setInt("kept", 1);
        s->flush();
        s->setInt("kept", 2);
        s->setInt("dropped", 3);
        // The running store already shows 2 although no flush followed, whereas the reopened one
        // goes back to the flushed 1.
        EXPECT_EQ(s->getInt("kept"), 2);
    }
    auto reopened = SettingsStore::open(path);
    EXPECT_EQ(reopened->getInt("kept"), 1);
    EXPECT_EQ(reopened->snapshot().count("dropped"), 0u);
}

// The same rules hold on a file and on the in-memory fallback.
class StoreKinds : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        s_ = GetParam() ? SettingsStore::open(folder_.file("save.db")) : SettingsStore::inMemory();
        // Guards against the file variant quietly falling back to memory, which would leave the
        // file rules untested.
        ASSERT_EQ(s_->persistent(), GetParam());
    }
    TempFolder folder_;
    // Declared after the folder so that it is destroyed first and closes its file before the
    // folder is removed.
    std::unique_ptr<SettingsStore> s_;
};

INSTANTIATE_TEST_SUITE_P(FileAndMemory, StoreKinds, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "File" : "Memory"; });

TEST_P(StoreKinds, MissingKeysReadZeroAndEmpty) {
    EXPECT_EQ(s_->getInt("never"), 0);
    EXPECT_EQ(s_->getString("never"), "");
    EXPECT_TRUE(s_->snapshot().empty());
}

TEST_P(StoreKinds, OverwritingSwitchesKind) {
    s_->setInt("k", 3);
    s_->setString("k", "x");
    EXPECT_EQ(s_->getString("k"), "x");
    // The old 3 must not shine through: "x" has no leading number, so it reads as 0.
    EXPECT_EQ(s_->getInt("k"), 0);
    s_->setInt("k", 7);
    s_->flush();
    EXPECT_EQ(s_->getInt("k"), 7);
    EXPECT_EQ(s_->getString("k"), "7");
    EXPECT_EQ(s_->snapshot().at("k"), Value(7));
}

TEST_P(StoreKinds, TextReadsAsItsLeadingNumberAndNumbersReadAsText) {
    const struct {
        const char* text;
        int number;
    } texts[] = {
        {"1234", 1234},
        {"  -17", -17},
        {"+8", 8},
        {"42abc", 42},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    // Numbers out of range stop at the nearest limit instead of wrapping, even with 20 digits,
    // which overflow 64 bits too. A sign counts only directly before a digit, so "- 5" reads as 0.
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        s_->setString("text", t.text);
        EXPECT_EQ(s_->getInt("text"), t.number);
    }
    const struct {
        int number;
        const char* text;
    } numbers[] = {{0, "0"}, {-5, "-5"}, {INT_MIN, "-2147483648"}};
    // INT_MIN is the risky one, since its positive counterpart does not fit in an int.
    for (const auto& n : numbers) {
        s_->setInt("number", n.number);
        EXPECT_EQ(s_->getString("number"), n.text);
    }
}

}  // namespace

namespace {

// Runs a test body with the working folder moved, for paths that are given relative.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST(StorePath, ANameIsAlwaysAFileNeverAUriOrMemory) {
    // SQLite itself gives ":memory:" a database without a file, and does the same for the first
    // name where URI names are enabled; both must end up as ordinary files.
    for (const std::string name : {"file:save.db?mode=memory", ":memory:"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        {
            // Declared before the store, so the store closes while the relative name still points
            // into this folder, and the working folder is restored before the folder is removed.
            InFolder inside(folder.path());
            auto s = SettingsStore::open(name);
            ASSERT_TRUE(s->persistent());
            s->setInt("k", 1);
            s->flush();
        }
        // Reads through the full path, which proves that a file with exactly that name was created
        // in the folder.
        EXPECT_EQ(storetest::readSaveFile((folder.path() / name).string()),
                  (storetest::Values{{"k", 1}}));
    }
}

}  // namespace
