#include "platform/store/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/store/output_file.h"
#include "platform/store/save_file_look.h"
#include "platform/store/sqlite_shared_lock.h"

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

// The checks and the start-up read run in one read transaction: the values read are those of
// the state that was checked, even if another process commits meanwhile, and the read lock is
// taken once instead of once per statement.
bool beginRead(sqlite3* db) {
    return runOnce(db, "BEGIN");
}

bool endRead(sqlite3* db) {
    return sqlite3_get_autocommit(db) || runOnce(db, "COMMIT");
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

// The table this program makes, as SQLite keeps its text in the schema. A table whose text
// is exactly this one has exactly our shape: SQLite builds the table from that text.
constexpr char kSettingsTableSql[] =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// What the schema holds, from one walk of it.
struct SchemaObjects {
    int count = 0;
    bool onlySettingsTable = false;  // one object, a table named "settings"
    bool ourText = false;            // ... made by the text above
};

// Reading the schema is the file's first real read (opening is lazy): `false` when it fails.
bool readSchemaObjects(sqlite3* db, SchemaObjects& objects) {
    Statement walk(db, "SELECT type, name, sql FROM sqlite_master");
    if (!walk.prepared()) return false;
    int rc;
    while ((rc = walk.step()) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* bytes = sqlite3_column_text(walk.raw(), column);
            return bytes ? std::string_view(reinterpret_cast<const char*>(bytes))
                         : std::string_view();
        };
        ++objects.count;
        objects.onlySettingsTable =
            objects.count == 1 && text(0) == "table" && text(1) == "settings";
        objects.ourText = objects.onlySettingsTable && text(2) == kSettingsTableSql;
    }
    return rc == SQLITE_DONE;
}

// Whether the one table named "settings" has the shape this program makes: keys and values,
// the key its primary key (the upsert needs it), without rowids. A table of that name with
// another shape, or a view, is another program's. Asked only of a table whose text is not
// exactly ours (one made by hand or by another tool).
bool settingsTableIsOurs(sqlite3* db, std::string& error) {
    {
        Statement shape(db,
                        "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND "
                        "name = 'settings'");
        if (!shape.prepared() || shape.step() != SQLITE_ROW ||
            sqlite3_column_int(shape.raw(), 0) != 1) {
            error = "its settings table is not a saved game's";
            return false;
        }
    }
    struct Column {
        const char* name;
        const char* type;
        int notNull, primaryKey;
    };
    static constexpr Column kColumns[] = {{"key", "TEXT", 1, 1}, {"value", "", 0, 0}};
    Statement columns(db,
                      "SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings') "
                      "ORDER BY cid");
    size_t seen = 0;
    while (columns.raw() != nullptr && columns.step() == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* bytes = sqlite3_column_text(columns.raw(), column);
            return bytes ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
        };
        if (seen >= std::size(kColumns) || text(0) != kColumns[seen].name ||
            text(1) != kColumns[seen].type ||
            sqlite3_column_int(columns.raw(), 2) != kColumns[seen].notNull ||
            sqlite3_column_int(columns.raw(), 3) != kColumns[seen].primaryKey) {
            error = "its settings table is not a saved game's";
            return false;
        }
        ++seen;
    }
    if (seen != std::size(kColumns)) {
        error = "its settings table is not a saved game's";
        return false;
    }
    return true;
}

// What the file's header alone says, before any connection is made: a FIFO or device is
// never opened, another program's marked database never reaches SQLite.
FileProblem judgeByLook(const SaveFileLook& look, std::string& error) {
    using Kind = SaveFileLook::Kind;
    switch (look.kind) {
        case Kind::Missing:
        case Kind::Empty:
            break;
        case Kind::Unreadable:
            error = look.error;
            return FileProblem::CannotOpen;
        case Kind::NotAFile:
        case Kind::NotDatabase:
            error = look.error;
            return FileProblem::NotOurs;
        case Kind::Database:
            if (!mayBeOurs(look)) {
                error = "another program's database";
                return FileProblem::NotOurs;
            }
            break;
    }
    error = hardLinkProblem(look);
    return error.empty() ? FileProblem::None : FileProblem::HardLinked;
}

// The checks every save passes before anything reads from or writes to it: a real read
// (opening is lazy), our tables, and SQLite's quick check, which costs well under a
// millisecond on a save of a few hundred keys and catches a file cut short. `fresh` is set
// for a missing or empty file, which becomes a new save; a database without tables is one
// only when it carries our mark.
FileProblem checkSave(sqlite3* db, const SaveFileLook& look, bool& fresh, std::string& error) {
    SchemaObjects objects;
    if (!readSchemaObjects(db, objects)) {
        error = messageOf(db);
        return problemOf(db);
    }
    fresh = objects.count == 0;
    if (fresh) {
        if (look.kind != SaveFileLook::Kind::Database || look.applicationId == kSaveApplicationId)
            return FileProblem::None;
        fresh = false;
        error = "a database without a saved game's tables";
        return FileProblem::NotOurs;
    }
    if (!objects.onlySettingsTable) {
        error = "its tables are not a saved game's";
        return FileProblem::NotOurs;
    }
    if (!objects.ourText && !settingsTableIsOurs(db, error)) {
        if (error.empty()) {
            error = messageOf(db);
            return problemOf(db) == FileProblem::CannotOpen ? FileProblem::NotOurs : problemOf(db);
        }
        return FileProblem::NotOurs;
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
    Statement load(db, "SELECT key, value FROM settings");
    if (!load.prepared()) {
        error = messageOf(db);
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
        return false;
    }
    return true;
}

// WAL lets a commit append instead of rewriting pages, and a killed process leaves the last
// committed transaction readable; NORMAL skips the fsync per commit, which in WAL mode risks
// only the latest commits on power loss, never the file.
bool useWal(sqlite3* db) {
    return runOnce(db, "PRAGMA journal_mode=WAL") && runOnce(db, "PRAGMA synchronous=NORMAL");
}

const std::string& markStatement() {
    static const std::string sql =
        "PRAGMA application_id = " + std::to_string(static_cast<int32_t>(kSaveApplicationId));
    return sql;
}

// A new save's table and mark land in one transaction, before the file leaves its rollback
// journal, so a killed first start leaves an empty file or a whole new save.
bool createSave(sqlite3* db) {
    if (!runOnce(db, "BEGIN IMMEDIATE")) return false;
    if (runOnce(db, markStatement().c_str()) &&
        runOnce(db,
                "CREATE TABLE IF NOT EXISTS settings ("
                "key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
        runOnce(db, "COMMIT"))
        return true;
    runOnce(db, "ROLLBACK");
    return false;
}

// Settings for the whole library, made once before its first connection: nothing here asks
// how much memory SQLite holds, so it need not count (a global lock on every allocation).
void configureLibrary() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

// A connection is used by one thread at a time (see SqliteFile), so it needs no lock of its
// own around every call.
sqlite3* connect(const std::string& path, int flags, std::string& error) {
    configureLibrary();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        return db;
    }
    error = messageOf(db);
    sqlite3_close(db);
    return nullptr;
}

// A URI that opens the file as one that cannot change while it is read, so SQLite needs no
// shared-memory index beside it: the one way to read a WAL-mode save on a read-only folder
// or mount.
std::string immutableUri(const std::string& path) {
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    std::string uri = "file:";
    for (const unsigned char c : ec ? path : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Committed changes may wait in a WAL beside the file; an immutable read would miss them.
bool walHoldsPages(const std::string& path) {
    struct stat info {};
    return stat((path + "-wal").c_str(), &info) == 0 && info.st_size > 0;
}

// Whether anything lies beside the file that a reader would have to take into account: a
// WAL (even an empty one says a connection has the file open) or a rollback journal.
bool anythingBeside(const std::string& path) {
    struct stat info {};
    return stat((path + "-wal").c_str(), &info) == 0 ||
           stat((path + "-journal").c_str(), &info) == 0;
}

// Whether this process may make the WAL and its index beside the file.
bool folderWritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A connection to a checked save: `db` null when it cannot be used, with why.
struct Checked {
    std::unique_ptr<SqliteFile> owner;  // closes `db`
    sqlite3* db = nullptr;
    bool fresh = false;
    bool immutable = false;  // read-only because nothing beside the file can be written
    FileProblem problem = FileProblem::None;
    std::string error;
};

}  // namespace

// Looks at the file, judges it, and only then connects with `flags`. A database without our
// mark is judged through a read-only connection first when it uses a rollback journal, so
// that not even a hot journal of another program is rolled back by us.
static Checked connectChecked(const std::string& path, const SaveFileLook& look, int flags,
                              std::unique_ptr<SqliteFile> (*wrap)(sqlite3*)) {
    Checked result;
    result.problem = judgeByLook(look, result.error);
    if (result.problem != FileProblem::None) return result;
    const std::string name = plainFilePath(path);
    if (look.kind == SaveFileLook::Kind::Database && look.applicationId == 0 && !look.walMode) {
        sqlite3* probe = connect(name, SQLITE_OPEN_READONLY, result.error);
        if (!probe) {
            result.problem = FileProblem::CannotOpen;
            return result;
        }
        bool fresh = false;
        result.problem = checkSave(probe, look, fresh, result.error);
        sqlite3_close(probe);
        if (result.problem != FileProblem::None) return result;
    }
    result.db = connect(name, flags, result.error);
    if (!result.db && (flags & SQLITE_OPEN_READWRITE)) {
        result.error.clear();
        result.db = connect(name, SQLITE_OPEN_READONLY, result.error);
    }
    if (!result.db) {
        result.problem = FileProblem::CannotOpen;
        return result;
    }
    result.owner = wrap(result.db);
    result.problem = beginRead(result.db) ? checkSave(result.db, look, result.fresh, result.error)
                                          : FileProblem::CannotOpen;
    if (result.problem == FileProblem::CannotOpen && look.walMode && !walHoldsPages(path)) {
        std::string error;
        sqlite3* db = connect(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
        if (db) {
            result.owner = wrap(db);
            result.db = db;
            result.immutable = true;
            result.error.clear();
            result.problem = beginRead(db) ? checkSave(db, look, result.fresh, result.error)
                                           : FileProblem::CannotOpen;
        }
    }
    if (result.problem != FileProblem::None) {
        result.owner.reset();
        result.db = nullptr;
    }
    return result;
}

std::unique_ptr<SqliteFile> SqliteFile::wrap(sqlite3* db) {
    return std::unique_ptr<SqliteFile>(new SqliteFile(db));
}

// A save of ours in WAL mode with nothing beside it holds its whole game in the one file,
// and the usual first read would only make a WAL and its index to find them empty (on a
// busy file system, most of what a start costs). Such a save is checked and read instead
// through a connection that makes nothing beside the file; the connection that writes is
// opened but first used by the first commit, on the writer's thread, which makes them.
// The shared lock keeps every other writer out meanwhile: a commit in rollback mode needs
// the exclusive lock, and one in WAL mode leaves a WAL that only the exclusive lock may
// remove. So if nothing lies beside the file once the read is over, the file did not change
// while it was read. `false` when that cannot be vouched for: the usual open then reads the
// file again.
bool SqliteFile::openWithoutWal(const std::string& path, const SaveFileLook& look, Opened& result) {
    if (look.kind != SaveFileLook::Kind::Database || !look.walMode ||
        look.applicationId != kSaveApplicationId || look.links != 1)
        return false;
    const SqliteSharedLock lock(path);
    if (!lock.held() || anythingBeside(path) || !folderWritable(path)) return false;
    std::string error;
    sqlite3* db = connect(plainFilePath(path), SQLITE_OPEN_READWRITE, error);
    if (!db) return false;
    std::unique_ptr<SqliteFile> file = wrap(db);
    if (sqlite3_db_readonly(db, "main") != 0) return false;
    {
        sqlite3* reader =
            connect(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
        if (!reader) return false;
        const std::unique_ptr<SqliteFile> closer = wrap(reader);
        bool fresh = false;
        const bool read = beginRead(reader) &&
                          checkSave(reader, look, fresh, error) == FileProblem::None && !fresh &&
                          loadValues(reader, result.values, error) && endRead(reader);
        if (!read) {
            result.values.clear();
            return false;
        }
    }
    if (anythingBeside(path) || !lock.isTheFileAt(path)) {
        result.values.clear();
        return false;
    }
    file->marked_ = true;
    result.file = std::move(file);
    return true;
}

SqliteFile::Opened SqliteFile::open(const std::string& path) {
    Opened result;
    if (path.empty()) {
        result.problem = FileProblem::CannotOpen;
        result.error = "no file name";
        return result;
    }
    const SaveFileLook look = lookAtSaveFile(path);
    if (openWithoutWal(path, look, result)) return result;
    // Nothing is written, and the journal is left as it is, before the checks have passed.
    Checked checked =
        connectChecked(path, look, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &SqliteFile::wrap);
    result.problem = checked.problem;
    result.error = checked.error;
    if (!checked.db) return result;
    sqlite3* db = checked.db;
    std::unique_ptr<SqliteFile> file = std::move(checked.owner);

    const bool readOnly = checked.immutable || sqlite3_db_readonly(db, "main") == 1;
    if (!checked.fresh && !loadValues(db, result.values, result.error)) {
        result.problem = problemOf(db);
        return result;
    }
    if (!endRead(db)) {
        result.problem = FileProblem::CannotOpen;
        result.error = messageOf(db);
        result.values.clear();
        return result;
    }
    if (!readOnly) {
        if ((checked.fresh && !createSave(db)) || !useWal(db)) {
            result.problem = problemOf(db);
            result.error = messageOf(db);
            result.values.clear();
            return result;
        }
    }
    if (readOnly) {
        result.problem = FileProblem::ReadOnly;
        result.error =
            checked.immutable ? "its folder or file system is read-only" : "the file is read-only";
        return result;
    }
    file->marked_ = checked.fresh || look.applicationId == kSaveApplicationId;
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
    if (path.empty()) {
        result.problem = FileProblem::CannotOpen;
        result.error = "no file name";
        return result;
    }
    const SaveFileLook look = lookAtSaveFile(path);
    if (look.kind == SaveFileLook::Kind::Missing) return result;
    // A read-only connection cannot remove the WAL and its index when it closes, so the sole
    // user of a save reads through a writable one, which does.
    Checked checked = connectChecked(
        path, look, owner ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &SqliteFile::wrap);
    result.problem = checked.problem;
    result.error = checked.error;
    if (checked.db && !checked.fresh && !loadValues(checked.db, result.values, result.error))
        result.problem = problemOf(checked.db);
    if (checked.db) endRead(checked.db);
    return result;
}

namespace {

// Copies database `from` whole into the new database `to`.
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

std::string SqliteFile::exportTo(const std::string& from, const std::string& to, bool owner,
                                 bool& targetFailed) {
    targetFailed = false;
    const SaveFileLook look = lookAtSaveFile(from);
    if (look.kind == SaveFileLook::Kind::Missing || look.kind == SaveFileLook::Kind::Empty)
        return "there is no saved game to export";
    Checked source = connectChecked(
        from, look, owner ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &SqliteFile::wrap);
    if (!source.db) {
        if (source.problem == FileProblem::Damaged)
            return "the saved game is damaged (" + source.error + ")";
        if (source.problem == FileProblem::CannotOpen)
            return "cannot read the saved game (" + source.error + ")";
        return "it is not a glyphwarden saved game (" + source.error + ")";
    }
    if (source.fresh) return "there is no saved game to export";
    endRead(source.db);

    // The copy is the save's own kind of file: private, marked, one plain file, and it
    // replaces the target only once it is whole on the disk.
    targetFailed = true;
    PartialFile partial(to, 0600);
    if (!partial.ok()) return "cannot write \"" + to + "\" (" + partial.error() + ")";
    std::string error;
    sqlite3* copy = connect(plainFilePath(partial.path()), SQLITE_OPEN_READWRITE, error);
    bool copied = copy && copyDatabase(source.db, copy, error);
    // A backup keeps the source's journal mode and, from a save made before the mark, no mark.
    if (copied)
        copied =
            runOnce(copy, "PRAGMA journal_mode=DELETE") && runOnce(copy, markStatement().c_str());
    if (copy && !copied && error.empty()) error = messageOf(copy);
    if (copy && sqlite3_close(copy) != SQLITE_OK && copied) {
        copied = false;
        error = "the copy did not close";
    }
    if (copied && partial.commit()) {
        targetFailed = false;
        return {};
    }
    if (error.empty()) error = partial.error();
    return "cannot write \"" + to + "\" (" + error + ")";
}

bool SqliteFile::importFrom(const std::string& from, bool owner,
                            std::unordered_map<std::string, SettingsStore::Value>& values,
                            std::string& error) {
    const SaveFileLook look = lookAtSaveFile(from);
    if (look.kind == SaveFileLook::Kind::Missing || look.kind == SaveFileLook::Kind::Unreadable ||
        look.kind == SaveFileLook::Kind::NotAFile) {
        error = "\"" + from + "\" is not a file";
        return false;
    }
    std::unordered_map<std::string, SettingsStore::Value> imported;
    {
        // A copy carries no WAL of its own that matters, and hard links to it split nothing
        // of ours: only its contents are judged.
        SaveFileLook content = look;
        content.links = 1;
        Checked source = connectChecked(
            from, content, owner ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &SqliteFile::wrap);
        if (!source.db || source.fresh) {
            error = source.fresh ? "\"" + from + "\" holds no saved game"
                    : source.problem == FileProblem::Damaged
                        ? "\"" + from + "\" is damaged (" + source.error + ")"
                        : "\"" + from + "\" is not a glyphwarden saved game (" + source.error + ")";
            return false;
        }
        if (!loadValues(source.db, imported, error)) return false;
        endRead(source.db);
    }
    // The whole candidate has been read and judged; the save changes in one transaction,
    // which either holds the new game whole or leaves the old one as it was.
    if (!replaceAll(imported, error)) return false;
    values = std::move(imported);
    return true;
}

SqliteFile::~SqliteFile() {
    finalizeWrites();
    // The last connection to close checkpoints the WAL into the file and removes it.
    sqlite3_close(db_);
}

void SqliteFile::finalizeWrites() {
    for (sqlite3_stmt** statement : {&begin_, &upsert_, &commit_, &rollback_, &mark_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

// A file opened without its WAL makes it, and takes WAL mode, with its first write.
bool SqliteFile::readyToWrite(std::string& error) {
    if (upsert_) return true;
    if (!useWal(db_)) {
        error = messageOf(db_);
        return false;
    }
    return prepareWrites(error);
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
        {&mark_, markStatement().c_str()},
    };
    for (const auto& statement : statements) {
        if (sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot,
                               nullptr) != SQLITE_OK) {
            error = messageOf(db_);
            finalizeWrites();
            return false;
        }
    }
    return true;
}

bool SqliteFile::writeValue(const std::string& key, const SettingsStore::Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    return rc == SQLITE_DONE;
}

// A save made before saves were marked gains the mark with its first change, inside that
// change's transaction.
bool SqliteFile::markInTransaction() {
    if (marked_) return true;
    const int rc = sqlite3_step(mark_);
    sqlite3_reset(mark_);
    return rc == SQLITE_DONE;
}

bool SqliteFile::commit(const StoreChanges& changes, std::string& error) {
    if (!readyToWrite(error)) return false;
    if (sqlite3_step(begin_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(begin_);
    for (const auto& [key, value] : changes)
        if (!writeValue(*key, value)) return fail(error);
    sqlite3_clear_bindings(upsert_);
    if (!markInTransaction()) return fail(error);
    if (sqlite3_step(commit_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(commit_);
    marked_ = true;
    return true;
}

bool SqliteFile::replaceAll(const std::unordered_map<std::string, SettingsStore::Value>& values,
                            std::string& error) {
    if (!readyToWrite(error)) return false;
    if (sqlite3_step(begin_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(begin_);
    if (!runOnce(db_, "DELETE FROM settings")) return fail(error);
    for (const auto& [key, value] : values)
        if (!writeValue(key, value)) return fail(error);
    sqlite3_clear_bindings(upsert_);
    if (!markInTransaction()) return fail(error);
    if (sqlite3_step(commit_) != SQLITE_DONE) return fail(error);
    sqlite3_reset(commit_);
    marked_ = true;
    return true;
}

bool SqliteFile::fail(std::string& error) {
    error = messageOf(db_);
    sqlite3_reset(begin_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_reset(commit_);
    sqlite3_reset(mark_);
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return false;
}

}  // namespace storage
