#include "platform/store/sqlite_file.h"

#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <cstdint>

namespace storage {
namespace {

// Someone else's process (a command-line `save set-int` next to the running game) may hold
// the write lock for a moment; the writer thread waits for it rather than failing.
constexpr int kBusyTimeoutMs = 2000;

// Statements that live only for one step, finalized on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &raw_, nullptr);
    }
    ~Statement() { sqlite3_finalize(raw_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return rc_ == SQLITE_OK; }
    int step() { return rc_ = sqlite3_step(raw_); }
    sqlite3_stmt* raw() const { return raw_; }

private:
    sqlite3_stmt* raw_ = nullptr;
    int rc_;
};

// A path from the command line must name a file and nothing else: a relative path starting
// with "file:" would be read as a URI and ":memory:" as no file at all.
std::string plainFilePath(const std::string& path) {
    if (path.front() == '/' || path.starts_with("./") || path.starts_with("../")) return path;
    return "./" + path;
}

bool runOnce(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    if (!statement.prepared()) return false;
    const int rc = statement.step();
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

int clampToInt(int64_t value) {
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

// The store only writes integers and text; anything else was put there by another tool and
// is read in the nearest sensible way. NULL reads as never set.
bool readColumn(sqlite3_stmt* row, int column, SettingsStore::Value& out) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            out = clampToInt(sqlite3_column_int64(row, column));
            return true;
        case SQLITE_FLOAT:
            out = clampToInt(static_cast<int64_t>(sqlite3_column_double(row, column)));
            return true;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* bytes = sqlite3_column_blob(row, column);
            const int size = sqlite3_column_bytes(row, column);
            out = std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
            return true;
        }
        default:
            return false;
    }
}

std::string messageOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace

SqliteFile::Opened SqliteFile::open(const std::string& path) {
    Opened result;
    if (path.empty()) {
        result.error = "no file name";
        return result;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(plainFilePath(path).c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        result.error = messageOf(db);
        sqlite3_close(db);
        return result;
    }
    std::unique_ptr<SqliteFile> file(new SqliteFile(db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Opening is lazy: only a real read proves the file is a database. Nothing is written
    // before this read and the table check below have both passed.
    bool fresh = false;
    {
        Statement tables(db, "SELECT count(*) FROM sqlite_master");
        if (!tables.prepared() || tables.step() != SQLITE_ROW) {
            result.error = messageOf(db);
            return result;
        }
        fresh = sqlite3_column_int(tables.raw(), 0) == 0;
    }
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!fresh) {
        Statement probe(db, "SELECT key, value FROM settings LIMIT 0");
        if (!probe.prepared()) {
            result.error = "a database, but not a save file (" + messageOf(db) + ")";
            return result;
        }
    }

    if (!readOnly) {
        // WAL lets a commit append instead of rewriting pages, and a killed process leaves
        // the last committed transaction readable; NORMAL skips the fsync per commit, which
        // in WAL mode risks only the latest commits on power loss, never the file.
        if (!runOnce(db, "PRAGMA journal_mode=WAL") || !runOnce(db, "PRAGMA synchronous=NORMAL") ||
            (fresh && !runOnce(db,
                               "CREATE TABLE IF NOT EXISTS settings ("
                               "key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))) {
            result.error = messageOf(db);
            return result;
        }
    }

    Statement load(db, "SELECT key, value FROM settings");
    if (!load.prepared() && !fresh) {
        result.error = messageOf(db);
        return result;
    }
    if (load.prepared()) {
        int rc;
        while ((rc = load.step()) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(load.raw(), 0);
            SettingsStore::Value value;
            if (key && readColumn(load.raw(), 1, value)) {
                const auto size = static_cast<size_t>(sqlite3_column_bytes(load.raw(), 0));
                result.values.emplace(std::string(reinterpret_cast<const char*>(key), size),
                                      std::move(value));
            }
        }
        if (rc != SQLITE_DONE) {
            result.values.clear();
            result.error = messageOf(db);
            return result;
        }
    }

    if (readOnly) {
        result.error = "the file is read-only";
        return result;
    }
    if (!file->prepareWrites(result.error)) {
        result.values.clear();
        return result;
    }
    result.file = std::move(file);
    return result;
}

SqliteFile::~SqliteFile() {
    sqlite3_finalize(begin_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(commit_);
    sqlite3_finalize(rollback_);
    // The last connection to close checkpoints the WAL into the file and removes it.
    sqlite3_close(db_);
}

bool SqliteFile::prepareWrites(std::string& error) {
    const struct {
        sqlite3_stmt** slot;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&upsert_,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& statement : statements) {
        if (sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot,
                               nullptr) != SQLITE_OK) {
            error = messageOf(db_);
            return false;
        }
    }
    return true;
}

bool SqliteFile::commit(const StoreChanges& changes, std::string& error) {
    assert(upsert_);
    if (sqlite3_step(begin_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(begin_);
    for (const auto& [key, value] : changes) {
        sqlite3_bind_text(upsert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        if (rc != SQLITE_DONE) return fail(error);
    }
    sqlite3_clear_bindings(upsert_);
    if (sqlite3_step(commit_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(commit_);
    return true;
}

bool SqliteFile::fail(std::string& error) {
    error = messageOf(db_);
    sqlite3_reset(begin_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_reset(commit_);
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return false;
}

}  // namespace storage
