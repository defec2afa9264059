/*
 * Opens damaged or foreign files, places where no save can be written and saves that may only be
 * read, and checks what the store reports and what it leaves on disk. The BadFile tables pair a
 * label with a function that builds the case in a new TempFolder and returns the path to open. The
 * tests prepare the path, record the bytes or the folder's entries, then open the store and
 * compare afterwards. The log is cleared just before the open, because clearLog also starts the
 * recording that loggedLines reads. The read-only check answers in text, so that it can also run
 * in a forked child and report through a pipe.
 */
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
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

// ASSERT macros return from the function they stand in, so this helper has to return void. A
// failure here is recorded, but the caller still goes on.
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
    // directory_iterator promises no order, so two listings of an unchanged folder compare equal
    // only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// One row of a case table. prepare runs inside the test's loop, so each case builds its file in a
// folder of its own.
struct BadFile {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare;  // returns the path to open
};

// A save of 41 keys, as a game writes them, closed so everything is in the one file.
void makeSave(const std::string& path) {
    auto s = SettingsStore::open(path);
    // 41 values of 300 characters are 12,300 bytes of text, more than the 8192 bytes the longest
    // cut keeps. The letter goes round after 26 keys: key0 is all 'a', key27 all 'b'.
    for (int i = 0; i < 41; ++i)
        s->setString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
    s->flush();
}

std::string cutSave(const TempFolder& f, size_t size) {
    makeSave(f.file("save.db"));
    std::string bytes = storetest::readBytes(f.file("save.db"));
    // resize would pad a shorter file with zeros instead of cutting it, and the case would no
    // longer be a cut save.
    EXPECT_GT(bytes.size(), size);
    bytes.resize(size);
    storetest::writeBytes(f.file("save.db"), bytes);
    return f.file("save.db");
}

// Files that are there but are not a whole save of ours: refused, never read as a game.
const BadFile kRefusedFiles[] = {
    {"garbage bytes",
     [](const TempFolder& f) {
         storetest::writeBytes(f.file("save.db"), randomBytes(8192));
         return f.file("save.db");
     }},
    {"a short text file",
     [](const TempFolder& f) {
         // Nine bytes, far short of the 100-byte header an SQLite database starts with.
         storetest::writeBytes(f.file("save.db"), "my notes\n");
         return f.file("save.db");
     }},
    {"another program's database",
     [](const TempFolder& f) {
         // This one is a sound SQLite file, so the refusal has to come from what it holds and not
         // from a failure to read it.
         makeForeignDatabase(f.file("save.db"));
         return f.file("save.db");
     }},
    {"a save cut to 4 KB", [](const TempFolder& f) { return cutSave(f, 4096); }},
    {"a save cut to 8 KB", [](const TempFolder& f) { return cutSave(f, 8192); }},
};

// Places no save file can be written: the game runs on what it could read and every change
// says it was not kept.
const BadFile kUnwritablePlaces[] = {
    {"a folder",
     [](const TempFolder& f) {
         // The name is taken by a folder, so it exists but cannot be opened as a database file.
         fs::create_directory(f.path() / "save.db");
         return f.file("save.db");
     }},
    {"a missing folder", [](const TempFolder& f) { return f.file("missing/save.db"); }},
    {"no name", [](const TempFolder&) { return std::string(); }},
};

TEST(StoreDamagedFile, IsRefusedWithOneLineAndLeftByteForByte) {
    for (const BadFile& bad : kRefusedFiles) {
        SCOPED_TRACE(bad.what);
        TempFolder folder;
        const std::string path = bad.prepare(folder);
        const std::string before = storetest::readBytes(path);
        const auto entriesBefore = entriesOf(folder.path());
        // Comes after prepare, because cutSave opens a store itself and anything reported there
        // must not count towards the one line expected below.
        storetest::clearLog();

        SettingsStore::Opened opened = SettingsStore::openSave(path);
        EXPECT_TRUE(opened.refused);
        EXPECT_NE(opened.problem.find("\"" + path + "\""), std::string::npos) << opened.problem;
        EXPECT_EQ(opened.problem.find('\n'), std::string::npos);
        ASSERT_EQ(storetest::loggedLines().size(), 1u);
        EXPECT_TRUE(opened.store->snapshot().empty())
            << "a damaged file must not be read as a game";
        // The store is destroyed before the comparison, so a write made while closing would show
        // as well.
        opened.store.reset();

        EXPECT_EQ(storetest::readBytes(path), before);
        EXPECT_EQ(entriesOf(folder.path()), entriesBefore);
    }
}

// The counterpart of the cut cases: the same save at full length opens with its 41 keys, so those
// refusals come from the cut and not from how makeSave writes.
TEST(StoreDamagedFile, TheSameFileUncutOpens) {
    TempFolder folder;
    makeSave(folder.file("save.db"));
    SettingsStore::Opened opened = SettingsStore::openSave(folder.file("save.db"));
    EXPECT_FALSE(opened.refused);
    EXPECT_TRUE(opened.problem.empty());
    EXPECT_EQ(opened.store->snapshot().size(), 41u);
}

TEST(StoreDamagedFile, AnUnwritablePlaceRunsInMemoryAndEveryChangeSaysItWasNotKept) {
    for (const BadFile& bad : kUnwritablePlaces) {
        SCOPED_TRACE(bad.what);
        TempFolder folder;
        const std::string path = bad.prepare(folder);
        const auto entriesBefore = entriesOf(folder.path());
        storetest::clearLog();

        SettingsStore::Opened opened = SettingsStore::openSave(path);
        // Unlike a damaged file, such a place is not refused; the store works but is not
        // persistent.
        EXPECT_FALSE(opened.refused);
        // s is another name for opened.store, so the reset at the end of the loop destroys the
        // store itself before the folder is listed again.
        auto& s = opened.store;
        EXPECT_FALSE(s->persistent());
        ASSERT_EQ(storetest::loggedLines().size(), 1u);
        EXPECT_NE(storetest::loggedLines()[0].find("\"" + path + "\""), std::string::npos);
        EXPECT_EQ(s->saveFailure(), "") << "nothing has changed yet";

        s->beginTick();
        s->setInt("gold", 10);
        s->flush();
        s->endTick();
        // This change is made outside a tick, the one to gold inside; both must read back.
        s->setString("name", "knight");
        s->flush();
        s->sync();
        EXPECT_EQ(s->getInt("gold"), 10);
        EXPECT_EQ(s->getString("name"), "knight");
        EXPECT_NE(s->saveFailure().find("\"" + path + "\""), std::string::npos);
        EXPECT_EQ(s->close(), s->saveFailure());
        // Still the one line from opening: neither the lost changes nor the close may add another.
        EXPECT_EQ(storetest::loggedLines().size(), 1u);
        s.reset();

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
    // Failures are returned as text and not raised with EXPECT, because one recorded in a forked
    // child would never reach the parent's test result.
    if (s->persistent()) return "the store claims to save";
    if (storetest::loggedLines().size() != 1) return "not reported exactly once";
    if (s->getInt("AlqiwPokknnqqQQ") != 42) return "the saved value does not show";
    if (!s->saveFailure().empty()) return "a failure before anything changed";
    // Setting 42 over a saved 42 loses nothing, so no failure may appear. The later change to 1
    // does differ from the file and must be reported.
    s->setInt("AlqiwPokknnqqQQ", 42);
    s->flush();
    if (!s->saveFailure().empty()) return "rewriting the saved value counts as a loss";
    s->setInt("AlqiwPokknnqqQQ", 1);
    s->flush();
    if (s->saveFailure().find("read-only") == std::string::npos)
        return "the change claims to be kept";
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
        // The group has to go first: once setuid has given up root, the process may no longer
        // change its group.
        std::string failure = setgid(kNobody) == 0 && setuid(kNobody) == 0
                                  ? checkReadOnlyOpen(path)
                                  : std::string("cannot give up root");
        // A child that dies early sends nothing, which the parent reads as an empty answer, so
        // success needs a word of its own.
        if (failure.empty()) failure = "ok";
        if (write(channel[1], failure.data(), failure.size()) < 0) _exit(2);
        // _exit runs no destructors, so the child's copy of the test's TempFolder does not remove
        // the folder the parent is still using.
        _exit(0);
    }
    // read reports the end only when no write end is open. If the parent kept its own, the loop
    // below would wait for ever.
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
    // The store above was destroyed at the end of its block, so the mode changes on a closed save.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::all);  // a reader needs the WAL's index beside it
    const std::string before = storetest::readBytes(path);

    EXPECT_EQ(checkReadOnlyOpenWithoutRoot(path), "");
    EXPECT_EQ(storetest::readBytes(path), before);
}

// The file itself may be written, but its WAL and the WAL's index could not be made beside it.
TEST(StoreDamagedFile, AWritableSaveInAReadOnlyFolderStillShowsButIsNotWritten) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    {
        auto s = SettingsStore::open(path);
        s->setInt("AlqiwPokknnqqQQ", 42);
        s->flush();
    }
    const auto everyoneReads = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    // Root writes anywhere: the check drops to nobody, who may write the file but not its folder.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    // Everyone gets read and enter, 0555. As root the owner keeps write as well, 0755, which gives
    // nothing to the child, since it no longer runs as the owner.
    fs::permissions(folder.path(),
                    geteuid() == 0 ? everyoneReads | fs::perms::owner_write : everyoneReads);
    const std::string before = storetest::readBytes(path);

    EXPECT_EQ(checkReadOnlyOpenWithoutRoot(path), "");
    EXPECT_EQ(storetest::readBytes(path), before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
}

}  // namespace
