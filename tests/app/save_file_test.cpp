// The saved game through the program itself, as a player or a script meets it: damaged,
// locked, read-only and shared saves, and commands run side by side.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/save_file_look.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the built program as a child process against a save in a fresh temporary folder and judges
// it by exit code, captured output and the bytes left on disk. `Started` launches one run and
// turns it into an `Outcome`; the `SaveFile` fixture owns the folder and puts a fixed clock and
// the save path ahead of a test's own arguments. Starting states are built with the program
// itself, with SQLite directly or from raw bytes. Exit code 2 goes with a refused file, 1 with a
// change that could not be written. Three cases depend on root and skip themselves without it.
const std::string kProgram = GW_GLYPHWARDEN_BINARY;

struct Outcome {
    // No process can exit with -1, so an Outcome that was never filled in cannot pass for a
    // success.
    int code = -1;
    std::string out, err;
};

// A file that is missing or cannot be opened reads as an empty string, the same as an empty file.
// Binary mode keeps the bytes exact for the before-and-after comparisons.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A started program; finish() waits for it. `nobody` drops root first, so file modes count.
// Everything the child needs is made before the fork: between fork and exec a child of a
// threaded process (the test's own stores run writer threads) may only make system calls.
class Started {
public:
    // Each run gets its own numbered pair, such as out1 and err1, so several children can share
    // one folder. The counter is raised while `out_` is initialised and reused for `err_`, which
    // relies on `out_` being declared first.
    Started(const fs::path& folder, const std::vector<std::string>& args, bool nobody = false)
        : out_(folder / ("out" + std::to_string(++counter_))),
          err_(folder / ("err" + std::to_string(counter_))),
          args_(args) {
        // The pointers lead into `args_`, the object's own copy of the arguments, so that vector
        // must not change between here and the exec. The closing null is how execv finds the end
        // of the list.
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (std::string& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string outPath = out_.string(), errPath = err_.string();
        // Worked out before the fork. Without root the flag has no effect: file modes already bind
        // the test's own user.
        const bool dropRoot = nobody && geteuid() == 0;
        pid_ = fork();
        if (pid_ == 0) {
            // The output files are opened while the child still has the test's rights. After root
            // is dropped the folder may be closed to it, as in the test of a folder the player
            // cannot write.
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            // 97, 98 and 99 mark a failed set-up, apart from the 0, 1 and 2 the tests expect of
            // the program. `_exit` skips the exit handlers and the stdio buffers copied from the
            // parent, which would otherwise run or be flushed twice.
            if (out < 0 || err < 0) _exit(97);
            dup2(out, 1);
            dup2(err, 2);
            // The group goes first: once the user is no longer root, setgid would be refused.
            if (dropRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
            // execv returns only when it fails, so reaching the next line means the program could
            // not be started.
            execv(kProgram.c_str(), argv.data());
            _exit(98);
        }
    }
    // Only sends the signal; `finish()` still has to collect the child. Call it before the child
    // is reaped, since after that the system may give its pid to another process.
    void stop(int signal) { kill(pid_, signal); }
    // Can be called while the child runs. Until the child has created its error file this gives an
    // empty string.
    std::string errorsSoFar() const { return readAll(err_); }
    // Whether the program is still running (it is reaped once it has ended).
    bool running() {
        if (reaped_) return false;
        // With WNOHANG waitpid gives 0 while the child runs and its pid once it has ended. A child
        // can be reaped only once, so the status is kept in `status_` for `finish()` to use.
        reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return !reaped_;
    }
    // Waits unless `running()` has already reaped the child, then reads the captured output and
    // deletes both files, so a finished run leaves nothing of its own in the folder listing.
    // Nothing else waits for the child: the class has no destructor that does, so every started
    // run needs this call.
    Outcome finish() {
        if (!reaped_) waitpid(pid_, &status_, 0);
        reaped_ = true;
        const int status = status_;
        Outcome run;
        // A child killed by a signal reads as 100 plus the signal number: an unhandled SIGTERM
        // (15) gives 115, while a program that catches it and exits with 128 + 15 gives 143. The
        // polite-stop tests rest on that difference.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
        run.out = readAll(out_);
        run.err = readAll(err_);
        fs::remove(out_);
        fs::remove(err_);
        return run;
    }

private:
    // Shared by all runs in the test process, so names stay distinct even between objects alive at
    // the same time.
    static inline int counter_ = 0;
    fs::path out_, err_;
    std::vector<std::string> args_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

// Gives each test a folder of its own with no save in it yet. `save_` is read at each `run()`, so
// a test may point it elsewhere, as the read-only mount test does.
class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over
        // the X's.
        char pattern[] = "/tmp/gw-save-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // A player without root must be able to work in it.
        fs::permissions(folder_, fs::perms::all);
        save_ = (folder_ / "save.db").string();
    }
    void TearDown() override {
        // The unmount comes first, since nothing below a read-only mount can be deleted.
        // MNT_DETACH takes the mount out of the tree even if something still has it open. The
        // permissions are then opened again because a test may have closed the folder.
        if (!readOnlyMount_.empty()) umount2(readOnlyMount_.c_str(), MNT_DETACH);
        fs::permissions(folder_, fs::perms::all);
        fs::remove_all(folder_);
    }

    // A folder made a read-only file system: a bind mount of itself (root only).
    bool mountReadOnly(const fs::path& folder) {
        const char* where = folder.c_str();
        if (mount(where, where, nullptr, MS_BIND, nullptr) != 0) return false;
        // Recorded as soon as the bind exists, so TearDown undoes it even when the remount below
        // fails.
        readOnlyMount_ = folder;
        // Linux ignores the read-only flag on the call that creates a bind mount, so it takes a
        // second, remounting call to set it.
        return mount(nullptr, where, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    fs::path readOnlyMount_;

    // Blocks until the program has ended. The clock is the same for every run, so a difference
    // between two runs does not come from the time of day.
    Outcome run(std::vector<std::string> args, bool nobody = false) {
        args.insert(args.begin(), {"--clock", "1700000000", "--save", save_});
        return Started(folder_, args, nobody).finish();
    }

    // Counts newline characters, so a message without a final newline counts as 0. A result of 1
    // therefore also shows that the line was ended.
    static int lines(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    fs::path folder_;
    std::string save_;
};

// A database made by another tool: `sql` run on a new file with SQLite's defaults (a rollback
// journal, no application id) after `pragmas`.
void makeDatabase(const std::string& path, const std::string& sql,
                  const std::string& pragmas = "") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, (pragmas + sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // Closing the last connection to a WAL database folds the log into the main file and removes
    // it, so the caller can compare the file's bytes alone.
    sqlite3_close(db);
}

constexpr const char* kOurTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// The application id in the database header (big-endian, bytes 68 to 71).
uint32_t applicationIdOf(const std::string& path) {
    // Reads the raw bytes rather than asking SQLite, so the look itself cannot create or change
    // anything beside the file.
    const std::string bytes = readAll(path);
    // The SQLite header is 100 bytes long. A shorter file gives 0, the same answer as a database
    // without a mark.
    if (bytes.size() < 100) return 0;
    uint32_t id = 0;
    // Each step shifts the earlier bytes up and adds the next: 0, 0, 0, 7 gives 7, and 0, 0, 1, 2
    // gives 258. The cast keeps bytes above 127 from being sign-extended over the higher ones.
    for (int i = 68; i < 72; ++i) id = id << 8 | static_cast<unsigned char>(bytes[i]);
    return id;
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so two listings can only be compared once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// Commands that change the save, each as a player would type it.
const std::vector<std::vector<std::string>> kChanges = {
    {"save", "set-int", "AlqiwPokknnqqQQ", "5"},
    {"save", "set-string", "ninvuqbubvjbkbnkj1nio11fnu22fev", "Ari"},
    {"wallet", "--gold", "500"},
    {"inventory", "give", "1", "3"},
};

// The 41 values of 300 characters come to 12,300 bytes, so cuts at 4096 and 8192 both lose data
// while the header at the front survives. The file still looks like a save from its first bytes
// and must be reported as damaged, not as foreign.
TEST_F(SaveFile, ACutSaveIsRefusedByEveryCommandAndLeftAsItWas) {
    for (int i = 0; i < 41; ++i)
        ASSERT_EQ(
            run({"save", "set-string", "key" + std::to_string(i), std::string(300, 'k')}).code, 0);
    std::string bytes = readAll(save_);
    ASSERT_GT(bytes.size(), 8192u);
    for (const size_t size : {4096u, 8192u}) {
        SCOPED_TRACE(size);
        std::ofstream(save_, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
        // Reading commands join the changing ones, since a cut save must not be shown in part
        // either. Each command has at least two words, which the trace below depends on.
        auto commands = kChanges;
        commands.push_back({"save", "dump"});
        commands.push_back({"inventory", "list"});
        for (const auto& command : commands) {
            SCOPED_TRACE(command[0] + " " + command[1]);
            const Outcome r = run(command);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(lines(r.err), 1) << r.err;
            EXPECT_NE(r.err.find("is damaged"), std::string::npos) << r.err;
            // Checked after every command, so a command that altered the file is named by the
            // trace instead of being noticed at the end.
            EXPECT_EQ(readAll(save_), bytes.substr(0, size));
        }
    }
}

TEST_F(SaveFile, AForeignOrGarbageFileIsRefused) {
    std::ofstream(save_) << "my notes\n";
    // Nine bytes of text are too short to hold a database header, so the message here is "not a
    // glyphwarden saved game" rather than "is damaged".
    const Outcome r = run({"wallet", "--gold", "5"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(lines(r.err), 1);
    EXPECT_NE(r.err.find("not a glyphwarden saved game"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(save_), "my notes\n");
}

TEST_F(SaveFile, AChangeThatCannotBeWrittenExitsOneWithOneLine) {
    // SQLite cannot open a folder as a database. This counts as a change that failed, code 1, and
    // not as a refused save, code 2.
    fs::create_directory(save_);  // a folder where the save should be
    for (const auto& command : kChanges) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        const Outcome r = run(command);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("the change was not saved"), std::string::npos) << r.err;
    }
    // Looking changes nothing, so it is no failure.
    EXPECT_EQ(run({"content"}).code, 0);
}

TEST_F(SaveFile, AReadOnlySaveShowsButEveryChangeExitsOne) {
    ASSERT_EQ(run({"wallet", "--gold", "77"}).code, 0);
    ASSERT_EQ(run({"inventory", "list"}).code, 0);
    fs::permissions(save_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Taken after both preparing runs, so whatever they wrote is already part of the bytes
    // compared at the end.
    const std::string before = readAll(save_);

    // Run as nobody because root may write to a file whatever its mode says.
    const Outcome look = run({"wallet"}, true);
    EXPECT_EQ(look.code, 0) << look.err;
    EXPECT_EQ(nlohmann::json::parse(look.out)["gold"], 77);
    for (const auto& command : kChanges) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        const Outcome r = run(command, true);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readAll(save_), before);
}

// Another program holding the database's write lock (an editor left open).
TEST_F(SaveFile, AChangeBlockedByAnotherWriterExitsOne) {
    ASSERT_EQ(run({"wallet", "--gold", "10"}).code, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. This is
    // SQLite's own lock, not the ownership of the save that `openSave` takes, hence code 1 here
    // and 2 in the test of an owned save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome r = run({"wallet", "--gold", "20"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("the change was not saved"), std::string::npos) << r.err;
    // The lock has to be gone before the last look, which shows that the blocked change left the
    // old 10 in place.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 10);
}

TEST_F(SaveFile, EightCommandsAtOnceLoseNoItem) {
    ASSERT_EQ(run({"inventory", "list"}).code, 0);  // the new game's five items
    // All eight are started before the first is waited for, so their reads and writes can overlap.
    // The vector may move its elements as it grows; that does not disturb a child, which has its
    // own copy of the arguments since the fork.
    std::vector<Started> started;
    for (int i = 0; i < 8; ++i)
        started.emplace_back(folder_, std::vector<std::string>{"--save", save_, "inventory", "give",
                                                               "2", std::to_string(i)});
    for (Started& s : started) {
        const Outcome r = s.finish();
        EXPECT_EQ(r.code, 0) << r.err;
    }
    const auto inventory = nlohmann::json::parse(run({"inventory", "list"}).out);
    int armours = 0;
    for (const auto& item : inventory["items"]) armours += item["kind"] == 2 ? 1 : 0;
    // One item of kind 2 comes with the new game and eight are given. A lower count would mean
    // that one command wrote back a list it had read before another's gift.
    EXPECT_EQ(armours, 1 + 8) << inventory.dump();
}

TEST_F(SaveFile, ASecondProgramOnAnOwnedSaveWaitsThenGivesUp) {
    ASSERT_EQ(run({"wallet", "--gold", "10"}).code, 0);
    // The test process itself is the owner, and stays so until `owner` goes out of scope at the
    // end of the test. Every run below meets a save that is in use.
    auto owner = storage::SettingsStore::openSave(save_);
    ASSERT_FALSE(owner.refused);
    const auto started = std::chrono::steady_clock::now();
    const Outcome r = run({"wallet", "--gold", "20"});
    // The lower limit shows that the program waited for the owner rather than giving up at the
    // first try.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, std::string(storage::kSaveInUse) + "\n");
    EXPECT_EQ(r.out, "");
    // Looking and copying need no ownership: a backup can be taken while a game plays.
    EXPECT_EQ(run({"save", "dump"}).code, 0);
    const Outcome exported = run({"save", "export", (folder_ / "backup.db").string()});
    EXPECT_EQ(exported.code, 0) << exported.err;
}

TEST_F(SaveFile, ExportAndImportCarryTheWholeGame) {
    ASSERT_EQ(run({"wallet", "--gold", "321"}).code, 0);
    const std::string backup = (folder_ / "backup.db").string();
    ASSERT_EQ(run({"save", "export", backup}).code, 0);
    EXPECT_FALSE(fs::exists(save_ + "-wal")) << "the save is closed on the way out";
    // The gold moves away from the exported 321, so finding 321 after the import can only come
    // from the backup.
    ASSERT_EQ(run({"wallet", "--gold", "5"}).code, 0);

    std::ofstream(folder_ / "notes.txt") << "my notes\n";
    const Outcome refused = run({"save", "import", (folder_ / "notes.txt").string()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(lines(refused.err), 1);
    // Still 5 and not 321: the refused file came after the change, and it replaced nothing.
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 5) << "the old save is kept";

    const Outcome imported = run({"save", "import", backup});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 321);
    EXPECT_EQ(run({"save", "import", save_}).code, 2) << "a save cannot be imported onto itself";
}

}  // namespace

namespace {

// Files an import must refuse without touching the save, and one it must take. The wallet
// keeps its gold under "gqowledr" as Base64 text ("OQ==" is 9).
struct ImportCandidate {
    const char* what;
    const char* pragmas;
    std::string sql;
    bool imported;
};

// Several of the refused files would answer a plain SELECT of key and value just as a save does,
// so the verdict has to come from the schema and the mark. Quotes around the name, the order of
// the constraints and the page size make no difference. A column type does: INTEGER on `value`
// makes SQLite turn text such as '12' into a number.
const std::vector<ImportCandidate> kImportCandidates = {
    {"a settings table without a primary key", "",
     "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('gqowledr', "
     "'OQ==');",
     false},
    {"a view named settings", "",
     "CREATE TABLE t (key TEXT, value TEXT); INSERT INTO t VALUES ('gqowledr', 'OQ==');"
     "CREATE VIEW settings AS SELECT key, value FROM t;",
     false},
    {"our table beside another program's", "",
     std::string(kOurTable) +
         "INSERT INTO settings VALUES ('gqowledr', 'OQ=='); CREATE TABLE notes (x);",
     false},
    {"our table under another program's mark", "PRAGMA application_id = 7;",
     std::string(kOurTable) + "INSERT INTO settings VALUES ('gqowledr', 'OQ==');", false},
    {"a save with pages of 1 KB", "PRAGMA page_size = 1024;",
     std::string(kOurTable) + "INSERT INTO settings VALUES ('gqowledr', 'OQ==');", true},
    {"our table declared in other words", "",
     "CREATE TABLE \"settings\" (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID;"
     "INSERT INTO settings VALUES ('gqowledr', 'OQ==');",
     true},
    {"our table with a typed value column", "",
     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER) WITHOUT ROWID;"
     "INSERT INTO settings VALUES ('gqowledr', 'OQ==');",
     false},
};

TEST_F(SaveFile, AnImportIsJudgedWholeBeforeTheSaveIsTouched) {
    for (const ImportCandidate& candidate : kImportCandidates) {
        SCOPED_TRACE(candidate.what);
        // Each candidate meets a new save, so an earlier import cannot decide a later result.
        fs::remove(save_);
        ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
        const std::string before = readAll(save_);
        const std::string file = (folder_ / "candidate.db").string();
        fs::remove(file);
        makeDatabase(file, candidate.sql, candidate.pragmas);

        const Outcome r = run({"save", "import", file});
        // Read before the verdict is looked at, because both branches need it: 9 after an import,
        // 383402 after a refusal.
        const auto gold = nlohmann::json::parse(run({"wallet"}).out)["gold"];
        if (candidate.imported) {
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(gold, 9);
            // The accepted candidates carry no mark of their own, so the import must have added
            // it.
            EXPECT_EQ(applicationIdOf(save_), storage::kSaveApplicationId);
            continue;
        }
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("nothing was imported"), std::string::npos) << r.err;
        EXPECT_TRUE(readAll(save_) == before) << "the save is left byte for byte";
        EXPECT_EQ(gold, 383402);
        // A refusal must also leave no lock or half-made state behind that would block the next
        // change.
        const Outcome later = run({"wallet", "--gold", "5"});
        EXPECT_EQ(later.code, 0) << "the save still takes changes: " << later.err;
    }
}

// Another program's database never becomes a save, and looking at it changes nothing.
TEST_F(SaveFile, AForeignDatabaseIsRefusedAndLeftAsItWas) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } kForeign[] = {
        {"a settings(key, value) table",
         [](const std::string& path) {
             makeDatabase(path,
                          "CREATE TABLE settings (key, value); INSERT INTO settings VALUES "
                          "('gold', 1);");
         }},
        {"our table in a database with no mark and another table",
         [](const std::string& path) {
             makeDatabase(path, std::string(kOurTable) + "CREATE TABLE other (x);");
         }},
        {"a database without tables",
         [](const std::string& path) { makeDatabase(path, "PRAGMA user_version = 3;"); }},
        {"one byte", [](const std::string& path) { std::ofstream(path) << "x"; }},
    };
    for (const auto& foreign : kForeign) {
        SCOPED_TRACE(foreign.what);
        fs::remove(save_);
        foreign.make(save_);
        const std::string before = readAll(save_);
        // Listed after the file is made and before the first command. The runs delete their own
        // output files, so any extra name later was left by the program's handling of the
        // database.
        const auto files = entriesOf(folder_);
        for (const auto& command : std::vector<std::vector<std::string>>{
                 {"wallet"}, {"inventory", "list"}, {"save", "dump"}, {"wallet", "--gold", "5"}}) {
            SCOPED_TRACE(command[0]);
            const Outcome r = run(command);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(lines(r.err), 1) << r.err;
            EXPECT_NE(r.err.find("not a glyphwarden saved game"), std::string::npos) << r.err;
            EXPECT_TRUE(readAll(save_) == before);
            EXPECT_EQ(entriesOf(folder_), files) << "no journal or WAL is left beside it";
        }
    }
}

// A save made before saves were marked: the same table, in WAL mode, with no mark.
TEST_F(SaveFile, AnUnmarkedSaveOfOursIsTakenAndGainsTheMarkWhenItFirstChanges) {
    makeDatabase(save_, std::string(kOurTable) + "INSERT INTO settings VALUES ('Gold', 383402);",
                 "PRAGMA journal_mode = WAL;");
    // Makes sure the hand-made save really starts without a mark; otherwise the check after the
    // first change would prove nothing.
    ASSERT_EQ(applicationIdOf(save_), 0u);
    const std::string before = readAll(save_);
    const Outcome look = run({"save", "dump"});
    EXPECT_EQ(look.code, 0) << look.err;
    EXPECT_NE(look.out.find("383402"), std::string::npos) << look.out;
    EXPECT_TRUE(readAll(save_) == before) << "looking changes nothing";

    // The first change, to an unrelated key, is what adds the mark. The dump after it shows that
    // the older value came through.
    ASSERT_EQ(run({"save", "set-int", "x", "1"}).code, 0);
    EXPECT_EQ(applicationIdOf(save_), storage::kSaveApplicationId);
    EXPECT_NE(run({"save", "dump"}).out.find("383402"), std::string::npos);

    fs::remove(save_);
    ASSERT_EQ(run({"wallet", "--gold", "1"}).code, 0);
    EXPECT_EQ(applicationIdOf(save_), storage::kSaveApplicationId) << "a new save is marked";
}

}  // namespace

namespace {

// SQLite reads a WAL-mode save through an index beside it, which cannot be made on a
// read-only folder or mount: the save must still show as it is and take no change.
void expectTheRealGameWithoutChanges(
    const std::string& save, bool nobody,
    const std::function<Outcome(std::vector<std::string>, bool)>& run) {
    // `run` is handed in because the fixture's own is a protected member, out of reach of a free
    // function. The caller must have stored 383402 gold and closed the save to writing beforehand.
    const std::string before = readAll(save);
    const Outcome look = run({"wallet"}, nobody);
    EXPECT_EQ(look.code, 0) << look.err;
    // An empty output is parsed as {} so that a failed run shows up as a missing gold value
    // instead of a parse exception that ends the test.
    EXPECT_EQ(nlohmann::json::parse(look.out.empty() ? "{}" : look.out)["gold"], 383402);
    const Outcome dump = run({"save", "dump"}, nobody);
    EXPECT_EQ(dump.code, 0) << dump.err;
    // The dump shows values as they are stored, and the wallet stores its gold as Base64 text, so
    // searching for the plain digits would not find it.
    EXPECT_NE(dump.out.find("MzgzNDAy"), std::string::npos) << "the gold is in the dump";

    // The copy goes to a folder of its own, since nothing can be created beside the save. It is
    // opened to everyone because the export may run as nobody.
    char pattern[] = "/tmp/gw-save-export-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path outside = pattern;
    fs::permissions(outside, fs::perms::all);
    const Outcome exported = run({"save", "export", (outside / "copy.db").string()}, nobody);
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(fs::exists(outside / "copy.db"));
    fs::remove_all(outside);

    for (const auto& command : kChanges) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        const Outcome r = run(command, nobody);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(static_cast<int>(std::count(r.err.begin(), r.err.end(), '\n')), 1) << r.err;
        EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(readAll(save) == before);
    // The index SQLite would normally make for a WAL save must not appear, even where the test's
    // own user could have created it.
    EXPECT_FALSE(fs::exists(save + "-shm"));
}

TEST_F(SaveFile, ASaveOnAReadOnlyMountShowsTheRealGame) {
    const fs::path mounted = folder_ / "mounted";
    fs::create_directory(mounted);
    // Only this inner folder becomes read-only. The files that capture each run's output stay in
    // `folder_`, which remains writable.
    save_ = (mounted / "save.db").string();
    ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
    // The save had to be made before this point. A read-only mount binds root as well, so the runs
    // need not drop to nobody.
    if (!mountReadOnly(mounted)) GTEST_SKIP() << "a read-only bind mount needs root";
    expectTheRealGameWithoutChanges(save_, false, [&](std::vector<std::string> args, bool nobody) {
        return run(std::move(args), nobody);
    });
}

TEST_F(SaveFile, ASaveInAFolderThePlayerCannotWriteShowsTheRealGame) {
    if (geteuid() != 0) GTEST_SKIP() << "the folder is closed to the player by dropping root";
    ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
    fs::permissions(save_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    // Root writes anywhere: the runs drop to nobody, for whom the folder is closed.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    expectTheRealGameWithoutChanges(save_, true, [&](std::vector<std::string> args, bool nobody) {
        return run(std::move(args), nobody);
    });
}

}  // namespace

namespace {

// SQLite names the WAL after the path, so the changes of a game killed on one name are not
// seen through another: a save with two names is refused through either.
TEST_F(SaveFile, ASaveWithTwoNamesIsRefusedThroughEither) {
    ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
    const std::string other = (folder_ / "other.db").string();
    // A hard link: both names lead to the same file, and neither is the original.
    ASSERT_EQ(link(save_.c_str(), other.c_str()), 0);
    const std::string before = readAll(save_);
    for (const std::string& name : {save_, other}) {
        for (const auto& command : std::vector<std::vector<std::string>>{
                 {"wallet"}, {"wallet", "--gold", "5"}, {"save", "dump"}}) {
            SCOPED_TRACE(name + " " + command[0]);
            // Built by hand because `run()` would use `save_` for both names.
            std::vector<std::string> args{"--save", name};
            args.insert(args.end(), command.begin(), command.end());
            const Outcome r = Started(folder_, args).finish();
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(lines(r.err), 1) << r.err;
            EXPECT_NE(r.err.find("hard links"), std::string::npos) << r.err;
        }
    }
    EXPECT_TRUE(readAll(save_) == before);
    // With the second name gone the save is accepted again, so the refusal depends on the links
    // the file has now and leaves no trace in it.
    fs::remove(other);
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 383402);
}

}  // namespace

namespace {

// A long command on the save owns it from its first read to its last write: were the lock
// let go in between, a `wallet --gold` could slip in and be overwritten by results worked
// out from the older state. Watched from outside, the lock is held, then free once, at the
// end; never held, free and held again.
TEST_F(SaveFile, LongRunsHoldTheSaveFromTheirFirstReadToTheirLastWrite) {
    const std::vector<std::vector<std::string>> kRuns = {
        {"sim", "--barcode", "8801234567893", "--keep", "--runs", "30", "--seed", "5"},
        {"soak", "--battles", "10", "--seed", "5"},
    };
    for (const auto& command : kRuns) {
        SCOPED_TRACE(command[0]);
        fs::remove(save_);
        ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
        // flock locks belong to an open file, not to a path, so this separate descriptor competes
        // with the run's lock as another program would.
        const int fd = ::open(save_.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::vector<std::string> args{"--clock", "1700000000", "--save", save_};
        args.insert(args.end(), command.begin(), command.end());
        Started started(folder_, args);
        bool held = false, freed = false, heldAgain = false;
        while (started.running()) {
            // Polls without a pause, so that a short gap is less likely to be missed. Free, held,
            // free sets `held` and then `freed`; one more held sets `heldAgain`. Being free before
            // the run takes the lock does not count, because `freed` needs `held` first.
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                flock(fd, LOCK_UN);  // at once: the run must not wait on us
                freed = freed || held;
            } else if (errno == EWOULDBLOCK) {
                heldAgain = heldAgain || freed;
                held = true;
            }
        }
        ::close(fd);
        const Outcome r = started.finish();
        EXPECT_EQ(r.code, 0) << r.err;
        // Without this check, a run that never took the lock would pass the next one too.
        EXPECT_TRUE(held) << "the run took the save";
        EXPECT_FALSE(heldAgain) << "the run let the save go and took it again";
    }
}

}  // namespace

namespace {

// A polite stop (Ctrl-C, SIGTERM) closes the save as the program's own end does, so save.db
// alone holds the game afterwards.
TEST_F(SaveFile, APoliteStopClosesTheSave) {
    const std::string script = (folder_ / "long.txt").string();
    // Long enough that the script does not end by itself before the signal arrives.
    std::ofstream(script) << "wait 100000000\n";
    const struct {
        const char* what;
        std::vector<std::string> command;
        int signal;
    } kStops[] = {
        {"a headless run, SIGTERM", {"--headless", "--script", script}, SIGTERM},
        {"a headless run, Ctrl-C", {"--headless", "--script", script}, SIGINT},
        {"soak, SIGTERM", {"soak", "--battles", "10000000"}, SIGTERM},
        {"sim --keep, Ctrl-C",
         {"sim", "--barcode", "8801234567893", "--keep", "--runs", "10000000"},
         SIGINT},
    };
    for (const auto& stop : kStops) {
        SCOPED_TRACE(stop.what);
        // All three files go: the loop below takes the appearance of a WAL as its sign that the
        // game is playing, and one left from the previous case would end the wait too early.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save_ + suffix);
        std::vector<std::string> args{"--clock", "1700000000", "--save", save_};
        args.insert(args.end(), stop.command.begin(), stop.command.end());
        Started started(folder_, args);
        // Stopped once it is playing: the save is open and has been written.
        const auto giveUpAt = std::chrono::steady_clock::now() + 20s;
        while (!fs::exists(save_ + "-wal") && std::chrono::steady_clock::now() < giveUpAt)
            std::this_thread::sleep_for(10ms);
        // The WAL shows only that writing has begun; the pause lets the run get further before it
        // is stopped.
        std::this_thread::sleep_for(200ms);
        // A run that had already ended would make the signal, and the checks after it,
        // meaningless.
        ASSERT_TRUE(started.running());
        started.stop(stop.signal);
        const Outcome r = started.finish();
        // 143 for SIGTERM and 130 for SIGINT. A program killed outright would give 115 or 102
        // through `finish()`, so this shows that it handled the signal and ended by itself.
        EXPECT_EQ(r.code, 128 + stop.signal) << r.err;
        EXPECT_FALSE(fs::exists(save_ + "-wal")) << "the WAL is folded into the save";
        EXPECT_FALSE(fs::exists(save_ + "-shm"));
        const Outcome dump = run({"save", "dump"});
        EXPECT_EQ(dump.code, 0) << dump.err;
        EXPECT_GT(nlohmann::json::parse(dump.out).size(), 10u) << "the game is in the save";
    }
}

}  // namespace

namespace {

// A save that could not be written at start is tried again while the game runs: once it
// can be written, the changes the game made meanwhile reach it.
TEST_F(SaveFile, ASaveThatBecomesWritableIsSavedToWhileTheGameRuns) {
    if (geteuid() != 0) GTEST_SKIP() << "the save is closed to the player by dropping root";
    ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
    const auto before = nlohmann::json::parse(run({"save", "dump"}).out);
    // The file can be read by everyone but written only by its owner, root, while the game below
    // runs as nobody. The folder itself stays open.
    fs::permissions(save_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    const std::string script = (folder_ / "long.txt").string();
    std::ofstream(script) << "wait 100000000\n";
    Started started(folder_,
                    {"--clock", "1700000000", "--save", save_, "--headless", "--script", script},
                    true);
    // Ends when the condition holds, when the program has ended or after 20 seconds. The condition
    // is asked once more at the end, so the answer reflects the latest state whichever way the
    // loop stopped.
    const auto waitFor = [&](const std::function<bool()>& done) {
        const auto giveUpAt = std::chrono::steady_clock::now() + 20s;
        while (!done() && started.running() && std::chrono::steady_clock::now() < giveUpAt)
            std::this_thread::sleep_for(20ms);
        return done();
    };
    EXPECT_TRUE(waitFor([&] {
        return started.errorsSoFar().find("saving stopped working") != std::string::npos;
    })) << started.errorsSoFar();
    // Only after the failure has been reported, so the writes seen next must come from a later try
    // by the same running game.
    fs::permissions(save_, fs::perms::all);
    // A dump needs no ownership, so it can run beside the game. Its exit code is checked first,
    // because parsing the output of a failed dump could throw. More keys than before means the
    // game's own changes have arrived.
    EXPECT_TRUE(waitFor([&] {
        const Outcome dump = run({"save", "dump"});
        return dump.code == 0 && nlohmann::json::parse(dump.out).size() > before.size();
    })) << "the game writes to the save once it can";
    started.stop(SIGTERM);
    const Outcome r = started.finish();
    EXPECT_EQ(r.code, 128 + SIGTERM) << r.err;
    const auto after = nlohmann::json::parse(run({"save", "dump"}).out);
    EXPECT_GT(after.size(), before.size()) << "the start-up's keys are in the save";
    // The retry must add to what the save held, not replace it with the state of a new game.
    EXPECT_EQ(after["gqowledr"], before["gqowledr"]) << "the gold the save held is kept";
}

}  // namespace
