#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace storage {

struct KeyTextOrder {
    bool operator()(const std::string* a, const std::string* b) const { return *a < *b; }
};

// Changes ready to commit, one value per key, in the table's order so a batch walks the
// B-tree front to back. A key points at the store's own copy in its table of values, which
// never drops a key and outlives every commit, so a tick does not copy keys.
using StoreChanges = std::map<const std::string*, SettingsStore::Value, KeyTextOrder>;

// One connection to a save file: the checks that it is ours, the start-up read, and the
// transaction a batch of changes is committed in. Every value goes through a bound
// statement. Not thread-safe: it is used by one thread at a time (the opener, then the
// writer).
class SqliteFile {
public:
    struct Opened {
        std::unique_ptr<SqliteFile> file;  // null when the file cannot be written
        std::unordered_map<std::string, SettingsStore::Value> values;
        std::string error;  // why `file` is null
    };

    // Opens or creates the file and reads every key. A file that is not a database, or a
    // database without our table, is not written to at all. A read-only file still yields
    // its values (with `file` null) so the caller can show them.
    static Opened open(const std::string& path);

    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Commits every change in one transaction, or none of them (and says why).
    bool commit(const StoreChanges& changes, std::string& error);

private:
    explicit SqliteFile(sqlite3* db) : db_(db) {}
    bool prepareWrites(std::string& error);
    bool fail(std::string& error);

    sqlite3* db_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace storage
