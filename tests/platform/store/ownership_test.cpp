/*
 * Tests who may hold a save file and what happens when someone else has it. A second owner is
 * played by this program started again through a shell, which reports one line back over a pipe,
 * and a rival writer by a bare SQLite connection that keeps a write transaction open. Around these
 * the tests check refusal after a wait, takeover once the first owner closes, sharing within one
 * process, and how blocked changes are reported, retried or lost.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::TempFolder;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A forked child shares its parent's lock, so the second owner is this test program run
// again as a process of its own: it opens the save named in its environment and prints what
// it found.
TEST(StoreOwnershipChild, DISABLED_OpensTheSaveItsParentNames) {
    // Without the variable there is no save to open, so a run that includes disabled tests skips
    // this one. The wait is read only afterwards, as SecondProcess sets the two together.
    const char* path = std::getenv("GW_OWNERSHIP_SAVE");
    if (!path) GTEST_SKIP() << "only run by the ownership tests";
    const auto patience = std::chrono::milliseconds(std::atoi(std::getenv("GW_OWNERSHIP_WAIT")));
    auto opened = SettingsStore::openSave(path, patience);
    // The starts of these two lines, "refused: " and "gold ", are what SecondProcess::answer()
    // searches for; change them together.
    if (opened.refused)
        std::printf("refused: %s\n", opened.problem.c_str());
    else
        std::printf("gold %d\n", opened.store->getInt("gold"));
}

// Starts the second owner; `answer` gives its line once it has finished.
class SecondProcess {
public:
    SecondProcess(const std::string& path, int waitMs) {
        // The process number is filled in here because /proc/self/exe would be resolved inside the
        // shell and start the shell instead. popen returns without waiting, so the second owner
        // runs alongside the caller.
        const std::string command =
            "GW_OWNERSHIP_SAVE='" + path + "' GW_OWNERSHIP_WAIT=" + std::to_string(waitMs) +
            " /proc/" + std::to_string(getpid()) +
            "/exe --gtest_also_run_disabled_tests --gtest_filter=StoreOwnershipChild.* 2>&1";
        pipe_ = popen(command.c_str(), "r");
    }
    // Reads until the child closes its output, so it blocks until the child is done. The line is
    // picked out from among the test framework's own output: "gold 6" followed by a newline gives
    // "gold 6". If neither start is found, the whole output is returned, so a failed comparison
    // shows what happened. A second call returns an empty string, since the pipe is gone.
    std::string answer() {
        std::string output;
        char buffer[512];
        while (pipe_ && fgets(buffer, sizeof buffer, pipe_)) output += buffer;
        if (pipe_) pclose(pipe_);
        pipe_ = nullptr;
        for (const char* start : {"refused: ", "gold "}) {
            const size_t at = output.find(start);
            if (at != std::string::npos) return output.substr(at, output.find('\n', at) - at);
        }
        return output;
    }

private:
    FILE* pipe_ = nullptr;
};

TEST(StoreOwnership, ASecondProcessIsRefusedWhileTheFirstHoldsTheSave) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto owner = SettingsStore::openSave(path);
    ASSERT_FALSE(owner.refused);
    owner.store->setInt("gold", 5);
    owner.store->flush();
    const std::string before = storetest::readBytes(path);

    // The clock also counts the child's start-up, so the time can only be longer than the 300 ms
    // it was told to wait.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(SecondProcess(path, 300).answer(), std::string("refused: ") + storage::kSaveInUse);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms) << "it waits before giving up";
    EXPECT_EQ(storetest::readBytes(path), before);
}

TEST(StoreOwnership, ASecondProcessWaitsForTheFirstToClose) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto owner = SettingsStore::openSave(path);
    owner.store->setInt("gold", 5);
    owner.store->flush();
    // Its patience of 10 seconds far exceeds the 300 ms pause below, which gives it time to start
    // and meet the lock while the value is still 5.
    SecondProcess second(path, 10000);
    std::this_thread::sleep_for(300ms);
    owner.store->setInt("gold", 6);
    owner.store->flush();
    EXPECT_EQ(owner.store->close(), "");
    owner.store.reset();
    EXPECT_EQ(second.answer(), "gold 6") << "the second sees the first's last change";
}

TEST(StoreOwnership, StoresOfOneProcessShareTheLock) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto first = SettingsStore::openSave(path, 100ms);
    first.store->setInt("a", 1);
    first.store->flush();
    auto second = SettingsStore::openSave(path, 100ms);
    EXPECT_FALSE(second.refused)
        << "a reopen before the old store is gone must not wait for itself";
    EXPECT_EQ(second.store->getInt("a"), 1);
}

TEST(StoreOwnership, ClosingLeavesTheWholeGameInTheOneFile) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto s = SettingsStore::open(path);
    for (int i = 0; i < 200; ++i) {
        s->setInt("key" + std::to_string(i), i);
        s->flush();
    }
    // Shows that the log file was really there, so that its absence after close() means something.
    EXPECT_TRUE(fs::exists(path + "-wal"));
    EXPECT_EQ(s->close(), "");
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));

    // A copy of save.db alone, as a player would take it, holds the latest change.
    fs::create_directory(folder.path() / "copy");
    fs::copy_file(path, folder.file("copy/save.db"));
    EXPECT_EQ(storetest::readSaveFile(folder.file("copy/save.db")).at("key199"),
              SettingsStore::Value(199));
}

// Another program (an editor, a copy tool) holding the write lock of the database.
class ForeignWriter {
public:
    explicit ForeignWriter(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. It can
        // fail, so the tests assert locked() before they rely on it.
        locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Closing the connection rolls back a transaction that is still open, so the lock goes even
    // without release().
    ~ForeignWriter() { sqlite3_close(db_); }
    bool locked() const { return locked_; }
    void release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

TEST(StoreOwnership, AChangeBlockedByAnotherWriterIsReportedAndRetried) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto s = SettingsStore::open(path);
    s->setInt("gold", 1);
    s->flush();
    ASSERT_EQ(s->saveFailure(), "");

    ForeignWriter other(path);
    ASSERT_TRUE(other.locked());
    s->setInt("gold", 2);
    s->flush();  // waits out the busy timeout, then gives up for now
    EXPECT_NE(s->saveFailure().find("saving failed"), std::string::npos);
    // The file can be read despite the lock, because in write-ahead mode a writer does not block
    // readers; it still holds the last value that was committed.
    EXPECT_EQ(storetest::readSaveFile(path).at("gold"), SettingsStore::Value(1));

    other.release();
    // The writer keeps trying on its own; the change lands without another flush.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!s->saveFailure().empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(s->saveFailure(), "");
    EXPECT_EQ(storetest::readSaveFile(path).at("gold"), SettingsStore::Value(2));
}

TEST(StoreOwnership, ClosingWhileAnotherWriterHoldsTheFileSaysTheChangeWasLost) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto s = SettingsStore::open(path);
    s->setInt("gold", 1);
    s->flush();
    ForeignWriter other(path);
    ASSERT_TRUE(other.locked());
    s->setInt("gold", 2);
    s->flush();
    // The other writer is still holding its lock at this point, so close() has no chance to write
    // the 2 and must say so.
    EXPECT_NE(s->close().find("saving failed"), std::string::npos);
}

}  // namespace
