#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::TempFolder;
namespace fs = std::filesystem;

std::string randomBytes(size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

void makeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE scores (name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Lists what lies in a folder, so a test can tell nothing was added next to the file.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct BadFile {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare;  // returns the path to open
};

const BadFile kBadFiles[] = {
    {"garbage bytes",
     [](const TempFolder& f) {
         storetest::writeBytes(f.file("save.db"), randomBytes(8192));
         return f.file("save.db");
     }},
    {"a short text file",
     [](const TempFolder& f) {
         storetest::writeBytes(f.file("save.db"), "my notes\n");
         return f.file("save.db");
     }},
    {"another program's database",
     [](const TempFolder& f) {
         makeForeignDatabase(f.file("save.db"));
         return f.file("save.db");
     }},
    {"a folder",
     [](const TempFolder& f) {
         fs::create_directory(f.path() / "save.db");
         return f.file("save.db");
     }},
    {"a missing folder", [](const TempFolder& f) { return f.file("missing/save.db"); }},
    {"no name", [](const TempFolder&) { return std::string(); }},
};

TEST(StoreDamagedFile, IsReportedOnceLeftAloneAndTheGameRunsInMemory) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        TempFolder folder;
        const std::string path = bad.prepare(folder);
        const std::string before = storetest::readBytes(path);
        const auto entriesBefore = entriesOf(folder.path());
        storetest::clearLog();

        testing::internal::CaptureStderr();
        auto s = SettingsStore::open(path);
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(s->persistent());
        ASSERT_EQ(storetest::loggedLines().size(), 1u);
        EXPECT_NE(storetest::loggedLines()[0].find("\"" + path + "\""), std::string::npos);
        EXPECT_EQ(stderrText, storetest::loggedLines()[0] + "\n");

        s->beginTick();
        s->setInt("gold", 10);
        s->flush();
        s->endTick();
        s->setString("name", "knight");
        s->flush();
        s->sync();
        EXPECT_EQ(s->getInt("gold"), 10);
        EXPECT_EQ(s->getString("name"), "knight");
        EXPECT_EQ(storetest::loggedLines().size(), 1u);
        s.reset();

        EXPECT_EQ(storetest::readBytes(path), before);
        EXPECT_EQ(entriesOf(folder.path()), entriesBefore);
    }
}

// What a read-only save looks like to the store: the values show, nothing is written and
// the fallback is reported once. Returns the first broken expectation, or "".
std::string checkReadOnlyOpen(const std::string& path) {
    storetest::clearLog();
    testing::internal::CaptureStderr();
    auto s = SettingsStore::open(path);
    testing::internal::GetCapturedStderr();
    if (s->persistent()) return "the store claims to save";
    if (storetest::loggedLines().size() != 1) return "not reported exactly once";
    if (s->getInt("AlqiwPokknnqqQQ") != 42) return "the saved value does not show";
    s->setInt("AlqiwPokknnqqQQ", 1);
    s->flush();
    return "";
}

// Root ignores file modes, so there the check runs in a child that has given root up.
std::string checkReadOnlyOpenWithoutRoot(const std::string& path) {
    if (geteuid() != 0) return checkReadOnlyOpen(path);
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t kNobody = 65534;
        std::string failure = setgid(kNobody) == 0 && setuid(kNobody) == 0
                                  ? checkReadOnlyOpen(path)
                                  : std::string("cannot give up root");
        if (failure.empty()) failure = "ok";
        if (write(channel[1], failure.data(), failure.size()) < 0) _exit(2);
        _exit(0);
    }
    close(channel[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return answer == "ok" ? "" : "child: " + answer;
}

TEST(StoreDamagedFile, AReadOnlySaveStillShowsButIsNotWritten) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        auto s = SettingsStore::open(path);
        s->setInt("AlqiwPokknnqqQQ", 42);
        s->flush();
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::all);  // a reader needs the WAL's index beside it
    const std::string before = storetest::readBytes(path);

    EXPECT_EQ(checkReadOnlyOpenWithoutRoot(path), "");
    EXPECT_EQ(storetest::readBytes(path), before);
}

}  // namespace
