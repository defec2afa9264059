#include "platform/store/sqlite_file.h"

#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace storage {
namespace {

// Someone else's process (a command-line `save set-int` next to the running game) may hold
// the write lock for a moment; the writer thread waits for it rather than failing.
constexpr int kBusyTimeoutMs = 2000;
constexpr size_t kExpectedKeys = 2048;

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
// is read in the nearest sensible way. NULL reads 0 and "" like a key never set, but the key
// is there: a damaged value is not a value never written.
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
            out = std::string();
            return true;
    }
}

std::string messageOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// What a failed read of the file says about it.
FileProblem problemOf(sqlite3* db) {
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_NOTADB:
            return FileProblem::NotOurs;
        case SQLITE_CORRUPT:
            return FileProblem::Damaged;
        default:
            return FileProblem::CannotOpen;
    }
}

// The check's report names the database on a line of its own before its first finding;
// the finding alone makes the one line a player is shown.
std::string firstFinding(const std::string& report) {
    size_t start = 0;
    while (start < report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***")) return line;
        start = end + 1;
    }
    return "the integrity check failed";
}

// The checks every save passes before anything reads from or writes to it: a real read
// (opening is lazy), our table, and SQLite's quick check, which costs well under a
// millisecond on a save of a few hundred keys and catches a file cut short. `fresh` is set
// for a file with no tables at all, which becomes a new save.
FileProblem checkSave(sqlite3* db, bool& fresh, std::string& error) {
    {
        Statement tables(db, "SELECT count(*) FROM sqlite_master");
        if (!tables.prepared() || tables.step() != SQLITE_ROW) {
            error = messageOf(db);
            return problemOf(db);
        }
        fresh = sqlite3_column_int(tables.raw(), 0) == 0;
    }
    if (fresh) return FileProblem::None;
    {
        Statement probe(db, "SELECT key, value FROM settings LIMIT 0");
        if (!probe.prepared()) {
            const FileProblem problem = problemOf(db);
            error = messageOf(db);
            // A database without our table is another program's.
            return problem == FileProblem::CannotOpen ? FileProblem::NotOurs : problem;
        }
    }
    Statement check(db, "PRAGMA quick_check(1)");
    if (!check.prepared()) {
        error = messageOf(db);
        return problemOf(db) == FileProblem::CannotOpen ? FileProblem::CannotOpen
                                                        : FileProblem::Damaged;
    }
    const int rc = check.step();
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check.raw(), 0) : nullptr;
    if (verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok")
        return FileProblem::None;
    error = verdict ? firstFinding(reinterpret_cast<const char*>(verdict)) : messageOf(db);
    return rc == SQLITE_ROW || problemOf(db) != FileProblem::CannotOpen ? FileProblem::Damaged
                                                                        : FileProblem::CannotOpen;
}

bool loadValues(sqlite3* db, std::unordered_map<std::string, SettingsStore::Value>& values,
                std::string& error) {
    values.clear();
    // Held once for the whole read: every call below would otherwise lock and unlock the
    // connection's mutex on its own, which costs as much as reading the row.
    sqlite3_mutex* mutex = sqlite3_db_mutex(db);
    sqlite3_mutex_enter(mutex);
    Statement load(db, "SELECT key, value FROM settings");
    if (!load.prepared()) {
        error = messageOf(db);
        sqlite3_mutex_leave(mutex);
        return false;
    }
    // A saved game has some 1,600 keys: one table of buckets for all of them, not a dozen
    // grown on the way.
    values.reserve(kExpectedKeys);
    sqlite3_stmt* row = load.raw();
    int rc;
    while ((rc = load.step()) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(row, 0);
        if (!key) continue;
        const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 0));
        SettingsStore::Value value;
        readColumn(row, 1, value);
        values.emplace(std::string(reinterpret_cast<const char*>(key), size), std::move(value));
    }
    if (rc != SQLITE_DONE) {
        values.clear();
        error = messageOf(db);
        sqlite3_mutex_leave(mutex);
        return false;
    }
    sqlite3_mutex_leave(mutex);
    return true;
}

// WAL lets a commit append instead of rewriting pages, and a killed process leaves the last
// committed transaction readable; NORMAL skips the fsync per commit, which in WAL mode risks
// only the latest commits on power loss, never the file.
bool useWal(sqlite3* db) {
    return runOnce(db, "PRAGMA journal_mode=WAL") && runOnce(db, "PRAGMA synchronous=NORMAL");
}

// A connection for copies and looks, which never writes a value; null (with the reason) when
// the file cannot be opened. A read-only connection cannot remove the WAL and its index when
// it closes, so the sole user of a save reads through a writable one, which does.
sqlite3* openReader(const std::string& path, bool owner, std::string& error) {
    for (const int flags : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
        if (flags == SQLITE_OPEN_READWRITE && !owner) continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(plainFilePath(path).c_str(), &db, flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            return db;
        }
        error = messageOf(db);
        sqlite3_close(db);
    }
    return nullptr;
}

// Copies database `from` whole into `to` in one step, so `to` changes completely or not at
// all.
bool copyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        error = messageOf(to);
        return false;
    }
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errstr(rc);
        return false;
    }
    return true;
}

}  // namespace

SqliteFile::Opened SqliteFile::open(const std::string& path) {
    Opened result;
    if (path.empty()) {
        result.problem = FileProblem::CannotOpen;
        result.error = "no file name";
        return result;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(plainFilePath(path).c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        result.problem = FileProblem::CannotOpen;
        result.error = messageOf(db);
        sqlite3_close(db);
        return result;
    }
    std::unique_ptr<SqliteFile> file(new SqliteFile(db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Nothing is written before the checks have passed.
    bool fresh = false;
    result.problem = checkSave(db, fresh, result.error);
    if (result.problem != FileProblem::None) return result;

    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!readOnly) {
        if (!useWal(db) ||
            (fresh && !runOnce(db,
                               "CREATE TABLE IF NOT EXISTS settings ("
                               "key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))) {
            result.problem = problemOf(db);
            result.error = messageOf(db);
            return result;
        }
    }
    if (!fresh && !loadValues(db, result.values, result.error)) {
        result.problem = problemOf(db);
        return result;
    }
    if (readOnly) {
        result.problem = FileProblem::ReadOnly;
        result.error = "the file is read-only";
        return result;
    }
    if (!file->prepareWrites(result.error)) {
        result.problem = FileProblem::CannotOpen;
        result.values.clear();
        return result;
    }
    result.file = std::move(file);
    return result;
}

SqliteFile::Opened SqliteFile::read(const std::string& path, bool owner) {
    Opened result;
    std::error_code ignored;
    if (!path.empty() && !std::filesystem::exists(path, ignored)) return result;
    sqlite3* db = path.empty() ? nullptr : openReader(path, owner, result.error);
    if (!db) {
        result.problem = FileProblem::CannotOpen;
        if (result.error.empty()) result.error = "no file name";
        return result;
    }
    std::unique_ptr<SqliteFile> file(new SqliteFile(db));
    bool fresh = false;
    result.problem = checkSave(db, fresh, result.error);
    if (result.problem == FileProblem::None && !fresh &&
        !loadValues(db, result.values, result.error))
        result.problem = problemOf(db);
    return result;
}

std::string SqliteFile::exportTo(const std::string& from, const std::string& to, bool owner) {
    std::string error;
    std::error_code missing;
    if (!std::filesystem::exists(from, missing)) return "there is no saved game to export";
    sqlite3* source = openReader(from, owner, error);
    if (!source) return "cannot read the saved game (" + error + ")";
    std::unique_ptr<SqliteFile> sourceFile(new SqliteFile(source));
    bool fresh = false;
    if (checkSave(source, fresh, error) != FileProblem::None || fresh)
        return fresh ? "there is no saved game to export"
                     : "the saved game is damaged (" + error + ")";

    namespace fs = std::filesystem;
    const fs::path target(to);
    std::error_code ec;
    if (fs::is_directory(target, ec)) return "\"" + to + "\" is a folder";
    const fs::path partial = target.string() + ".partial";
    fs::remove(partial, ec);
    sqlite3* copy = nullptr;
    bool copied =
        sqlite3_open_v2(plainFilePath(partial.string()).c_str(), &copy,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        copyDatabase(source, copy, error);
    if (copy && !copied && error.empty()) error = messageOf(copy);
    // A backup keeps the source's journal mode; the copy is one plain file.
    if (copied) copied = runOnce(copy, "PRAGMA journal_mode=DELETE");
    if (copy && !copied && error.empty()) error = messageOf(copy);
    sqlite3_close(copy);
    if (copied) {
        fs::rename(partial, target, ec);
        if (!ec) return {};
        error = ec.message();
    }
    fs::remove(partial, ec);
    return "cannot write \"" + to + "\" (" + error + ")";
}

bool SqliteFile::importFrom(const std::string& from, bool owner,
                            std::unordered_map<std::string, SettingsStore::Value>& values,
                            std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(from, ignored)) {
        error = "\"" + from + "\" is not a file";
        return false;
    }
    sqlite3* source = openReader(from, owner, error);
    if (!source) return false;
    std::unique_ptr<SqliteFile> sourceFile(new SqliteFile(source));
    bool fresh = false;
    const FileProblem problem = checkSave(source, fresh, error);
    if (problem != FileProblem::None || fresh) {
        error = fresh ? "\"" + from + "\" holds no saved game"
                : problem == FileProblem::Damaged
                    ? "\"" + from + "\" is damaged (" + error + ")"
                    : "\"" + from + "\" is not a glyphwarden saved game (" + error + ")";
        return false;
    }
    std::unordered_map<std::string, SettingsStore::Value> imported;
    if (!loadValues(source, imported, error)) return false;

    // The backup replaces every page in one write transaction; it cannot run while our own
    // statements hold the file.
    finalizeWrites();
    const bool copied = copyDatabase(source, db_, error);
    std::string reopenError;
    const bool ready = useWal(db_) && prepareWrites(reopenError);
    if (!copied) return false;
    if (!ready) {
        error = reopenError.empty() ? messageOf(db_) : reopenError;
        return false;
    }
    values = std::move(imported);
    return true;
}

SqliteFile::~SqliteFile() {
    finalizeWrites();
    // The last connection to close checkpoints the WAL into the file and removes it.
    sqlite3_close(db_);
}

void SqliteFile::finalizeWrites() {
    for (sqlite3_stmt** statement : {&begin_, &upsert_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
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
