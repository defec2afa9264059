#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace storage {

struct SaveFileLook;

struct KeyTextOrder {
    bool operator()(const std::string* a, const std::string* b) const { return *a < *b; }
};

// Changes ready to commit, one value per key, in the table's order so a batch walks the
// B-tree front to back. A key points at the store's own copy in its table of values, which
// never drops a key and outlives every commit, so a tick does not copy keys.
using StoreChanges = std::map<const std::string*, SettingsStore::Value, KeyTextOrder>;

// Why a save file cannot be used as it is.
enum class FileProblem {
    None,
    CannotOpen,  // a folder, a missing folder, no permission: nothing there to read
    ReadOnly,    // a save of ours that this process may only read
    NotOurs,     // not a regular file, not a database, or another program's database
    HardLinked,  // a save of ours with more than one name
    Damaged,     // a database of ours that fails its integrity check
};

// One connection to a save file: the checks that it is ours and whole, the start-up read,
// the transaction a batch of changes is committed in, and whole-file copies through SQLite's
// online backup. Every value goes through a bound statement. Not thread-safe: it is used by
// one thread at a time (the opener, then the writer).
class SqliteFile {
public:
    struct Opened {
        std::unique_ptr<SqliteFile> file;  // null when the file cannot be written
        std::unordered_map<std::string, SettingsStore::Value> values;
        FileProblem problem = FileProblem::None;
        std::string error;  // why `file` is null
    };

    // Opens or creates the file and reads every key. Only a missing or empty file becomes a
    // new save. A file that is not a database, a database that is not exactly a save of ours
    // (another program's mark, or without the mark any table but ours), one that fails
    // SQLite's quick check, or one with more than one name is not written to at all, its
    // journal mode included, and yields no values. A read-only file, or one on a read-only
    // folder or mount, still yields its values (with `file` null) so the caller can show
    // them. A save made before saves were marked gains the mark with its first commit.
    static Opened open(const std::string& path);

    // Reads a save without changing it (a missing file reads as empty). `owner`: no other
    // process has it open, so the connection may tidy the WAL away when it closes; a
    // reader beside a running game leaves that to the game.
    static Opened read(const std::string& path, bool owner);

    // Copies the save at `from` whole into `to` (created or replaced) through a connection
    // of its own, so a running game's latest commit is in the copy. The copy is written
    // beside `to` and renamed over it only when complete; only a regular file is replaced.
    // Empty on success, else why not; `targetFailed` tells a copy that could not be written
    // from a save that could not be read.
    static std::string exportTo(const std::string& from, const std::string& to, bool owner,
                                bool& targetFailed);

    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Commits every change in one transaction, or none of them (and says why).
    bool commit(const StoreChanges& changes, std::string& error);

    // Replaces this save's contents by the save at `from`, in one transaction: the whole
    // candidate is judged and read first, and a file that is not a whole save of ours is
    // refused before the save is touched. On success `values` holds the new
    // contents. `owner` as for read().
    bool importFrom(const std::string& from, bool owner,
                    std::unordered_map<std::string, SettingsStore::Value>& values,
                    std::string& error);

private:
    explicit SqliteFile(sqlite3* db) : db_(db) {}
    static std::unique_ptr<SqliteFile> wrap(sqlite3* db);
    static bool openWithoutWal(const std::string& path, const SaveFileLook& look, Opened& result);
    bool readyToWrite(std::string& error);
    bool prepareWrites(std::string& error);
    bool writeValue(const std::string& key, const SettingsStore::Value& value);
    bool markInTransaction();
    bool replaceAll(const std::unordered_map<std::string, SettingsStore::Value>& values,
                    std::string& error);
    void finalizeWrites();
    bool fail(std::string& error);

    sqlite3* db_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* mark_ = nullptr;
    bool marked_ = false;  // the file carries our application id
};

}  // namespace storage
