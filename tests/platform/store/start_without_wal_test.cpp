/*
 * Checks when a store makes SQLite's WAL files beside a save, and that a commit left only in the
 * WAL is found at the next start. makeSave provides a cleanly closed save; one test then forks a
 * child that commits and exits without closing, so that its WAL stays behind. The lock tests set a
 * SqliteSharedLock against OtherConnection, a plain SQLite connection, to show what the lock holds
 * back. Their inner blocks matter, because the lock is released where the block ends.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/store/settings_store.h"
#include "platform/store/sqlite_shared_lock.h"
#include "store_test_support.h"

namespace {

namespace fs = std::filesystem;
using storage::SettingsStore;
using storage::SqliteSharedLock;
using storetest::TempFolder;

// SQLite names the WAL and its shared-memory index after the database, with these endings, and
// removes both when the last connection closes normally.
bool besideTheSave(const std::string& path) {
    return fs::exists(path + "-wal") || fs::exists(path + "-shm");
}

// A closed save of `keys` keys, as a game leaves it.
void makeSave(const std::string& path, int keys) {
    auto s = SettingsStore::open(path);
    for (int i = 0; i < keys; ++i) s->setInt("record" + std::to_string(i), i);
    // Comes on top of the numbered keys, so makeSave(path, 300) leaves 301 values.
    s->setString("name", "Sir Reginald");
    s->flush();
    ASSERT_EQ(s->close(), "");
    ASSERT_FALSE(besideTheSave(path));
}

TEST(StoreStart, AClosedSaveIsReadWithoutMakingAnythingBesideItUntilItsFirstChange) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    makeSave(path, 300);

    auto s = SettingsStore::open(path);
    ASSERT_TRUE(s->persistent());
    EXPECT_EQ(s->snapshot().size(), 301u);
    EXPECT_EQ(s->getInt("record299"), 299);
    EXPECT_EQ(s->getString("name"), "Sir Reginald");
    EXPECT_FALSE(besideTheSave(path)) << "reading alone makes no WAL and no index";

    s->setInt("record7", 70);
    s->flush();
    EXPECT_EQ(s->saveFailure(), "");
    EXPECT_TRUE(fs::exists(path + "-wal")) << "the first change is written through the WAL";
    EXPECT_EQ(s->close(), "");
    EXPECT_FALSE(besideTheSave(path));
    // Read through a separate connection after the close, so the 70 must have moved from the WAL
    // into the file itself.
    EXPECT_EQ(storetest::readSaveFile(path).at("record7"), SettingsStore::Value(70));

    // A game that only looked leaves the file as it found it, byte for byte.
    const std::string before = storetest::readBytes(path);
    SettingsStore::open(path)->close();
    EXPECT_EQ(storetest::readBytes(path), before);
    EXPECT_FALSE(besideTheSave(path));
}

// A game killed after a commit leaves that commit in its WAL only; the next start must read
// it from there, not the older game in the file.
TEST(StoreStart, TheLastCommitOfAKilledGameIsReadFromItsWal) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    makeSave(path, 10);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Ends a child that hangs, so the waitpid below cannot wait for ever.
        alarm(30);
        auto s = SettingsStore::open(path);
        s->setInt("record3", 33);
        s->flush();  // committed when it returns
        // _exit skips the store's destructor, so nothing closes the save and the WAL stays as a
        // killed game would leave it. Status 3 tells the parent that the commit failed.
        _exit(s->saveFailure().empty() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    struct stat wal {};
    ASSERT_EQ(stat((path + "-wal").c_str(), &wal), 0);
    ASSERT_GT(wal.st_size, 0) << "the commit waits in the WAL";

    auto s = SettingsStore::open(path);
    EXPECT_EQ(s->getInt("record3"), 33);
    // record9 was not touched by the child, so the older values must still show beside the one
    // from the WAL.
    EXPECT_EQ(s->getInt("record9"), 9);
    EXPECT_EQ(s->close(), "");
    EXPECT_FALSE(besideTheSave(path));
}

// --- the lock the read relies on --------------------------------------------------------

// Another program's connection to the file, with no patience for locks.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~OtherConnection() { close(); }
    int run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Clearing db_ lets a test close early and the destructor call this again, since sqlite3_close
    // does nothing for a null pointer.
    void close() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(SqliteSharedLock, KeepsACommitInRollbackModeOutUntilItIsReleased) {
    TempFolder folder;
    const std::string path = folder.file("other.db");
    OtherConnection other(path);
    ASSERT_EQ(other.run("PRAGMA journal_mode=DELETE; CREATE TABLE t (x)"), SQLITE_OK);
    {
        const SqliteSharedLock lock(path);
        ASSERT_TRUE(lock.held());
        // In rollback mode a commit needs the exclusive lock, which SQLite cannot get while
        // another holds a shared one. Leaving that mode for WAL needs it too.
        EXPECT_EQ(other.run("INSERT INTO t VALUES (1)"), SQLITE_BUSY);
        EXPECT_EQ(other.run("PRAGMA journal_mode=WAL"), SQLITE_BUSY);
    }
    // The same statement now succeeds, so it was the lock that stopped it before.
    EXPECT_EQ(other.run("INSERT INTO t VALUES (1)"), SQLITE_OK);
}

// What the read vouches for: while the lock is held, a WAL once made stays.
TEST(SqliteSharedLock, AConnectionInWalModeClosingBesideItLeavesItsWal) {
    TempFolder folder;
    const std::string path = folder.file("other.db");
    OtherConnection other(path);
    ASSERT_EQ(other.run("PRAGMA journal_mode=WAL; CREATE TABLE t (x); INSERT INTO t VALUES (1)"),
              SQLITE_OK);
    {
        const SqliteSharedLock lock(path);
        ASSERT_TRUE(lock.held());
        other.close();
        EXPECT_TRUE(fs::exists(path + "-wal")) << "only the exclusive lock may remove it";
    }
    OtherConnection last(path);
    // Opening a connection reads nothing yet. The query makes it use the WAL, so that its close,
    // as the last one, clears the WAL away.
    ASSERT_EQ(last.run("SELECT * FROM t"), SQLITE_OK);
    last.close();
    EXPECT_FALSE(fs::exists(path + "-wal"));
}

TEST(SqliteSharedLock, IsTakenOnlyOnAFileAndKnowsWhenItWasReplaced) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    makeSave(path, 1);
    const std::string fifo = folder.file("fifo");
    // Opening a FIFO for reading normally waits for a writer, so this case also shows that the
    // lock does not hang on one.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& notAFile : {folder.file("missing.db"), folder.path().string(), fifo})
        EXPECT_FALSE(SqliteSharedLock(notAFile).held()) << notAFile;

    const SqliteSharedLock lock(path);
    ASSERT_TRUE(lock.held());
    EXPECT_TRUE(lock.isTheFileAt(path));
    const std::string copy = folder.file("copy.db");
    // The copy has the same bytes but is another file, so isTheFileAt must go by the file's
    // identity and not by its contents.
    fs::copy_file(path, copy);
    EXPECT_FALSE(lock.isTheFileAt(copy));
    ASSERT_EQ(std::rename(copy.c_str(), path.c_str()), 0);
    EXPECT_FALSE(lock.isTheFileAt(path)) << "the path now names another file";
}

}  // namespace
