#include <gtest/gtest.h>

#include <cctype>
#include <memory>

#include "platform/store/settings_store.h"
#include "platform/store/store_digest.h"
#include "store_test_support.h"

namespace {

using storage::contentsDigest;
using storage::SettingsStore;
using storetest::TempFolder;
using storetest::Values;

// Pairs of saves that differ in one way a crash could leave them apart.
struct Apart {
    const char* why;
    Values a, b;
};

TEST(StoreDigest, SavesThatDifferHaveDifferentDigests) {
    const Apart cases[] = {
        {"a number and its text", {{"gold", 5}}, {{"gold", std::string("5")}}},
        {"zero and the empty text", {{"gold", 0}}, {{"gold", std::string()}}},
        {"a key moved into its value", {{"ab", std::string("c")}}, {{"a", std::string("bc")}}},
        {"values swapped between keys", {{"a", 1}, {"b", 2}}, {{"a", 2}, {"b", 1}}},
        {"one key more", {{"a", 1}}, {{"a", 1}, {"b", 0}}},
        {"an empty save and one empty key", {}, {{"", std::string()}}},
        {"a negative number", {{"ap", -1}}, {{"ap", 1}}},
        {"two values run together",
         {{"a", std::string("x")}, {"b", std::string("")}},
         {{"a", std::string("")}, {"b", std::string("x")}}},
    };
    for (const Apart& c : cases) EXPECT_NE(contentsDigest(c.a), contentsDigest(c.b)) << c.why;
}

TEST(StoreDigest, IsSixteenHexDigitsAndTheSameForTheSameContents) {
    const Values save{{"gold", std::string("ODg=")}, {"level", 30}};
    const std::string digest = contentsDigest(save);
    ASSERT_EQ(digest.size(), 16u);
    for (char c : digest) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << digest;
    EXPECT_EQ(contentsDigest(Values(save)), digest);
}

// The count lets a crash test skip reading the values on ticks that changed nothing; it must
// move with every change a snapshot would show, on a file and in memory alike.
class StoreChangeCount : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        s_ = GetParam() ? SettingsStore::open(folder_.file("save.db")) : SettingsStore::inMemory();
    }
    TempFolder folder_;
    std::unique_ptr<SettingsStore> s_;
};

INSTANTIATE_TEST_SUITE_P(FileAndMemory, StoreChangeCount, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "File" : "Memory"; });

TEST_P(StoreChangeCount, RisesWithEveryChangeAndOnlyThen) {
    const uint64_t start = s_->changeCount();
    s_->setInt("gold", 5);
    const uint64_t afterFirst = s_->changeCount();
    EXPECT_GT(afterFirst, start);
    s_->setInt("gold", 5);  // the same value again
    s_->flush();
    EXPECT_EQ(s_->changeCount(), afterFirst);
    s_->setString("gold", "5");  // the same digits, another kind
    EXPECT_GT(s_->changeCount(), afterFirst);
    const uint64_t afterKind = s_->changeCount();
    s_->setString("name", "");  // a new key, even with the empty value
    EXPECT_GT(s_->changeCount(), afterKind);
}

TEST(StoreChangeCount, RisesWhenAnImportReplacesTheGame) {
    TempFolder folder;
    {
        auto other = SettingsStore::open(folder.file("other.db"));
        other->setInt("gold", 7);
        other->flush();
        ASSERT_EQ(other->close(), "");
    }
    auto s = SettingsStore::open(folder.file("save.db"));
    const uint64_t before = s->changeCount();
    ASSERT_EQ(s->importFrom(folder.file("other.db")), "");
    EXPECT_GT(s->changeCount(), before);
    EXPECT_EQ(s->getInt("gold"), 7);
}

}  // namespace
