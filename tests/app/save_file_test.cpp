// The saved game through the program itself, as a player or a script meets it: damaged,
// locked, read-only and shared saves, and commands run side by side.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kProgram = GW_GLYPHWARDEN_BINARY;

struct Outcome {
    int code = -1;
    std::string out, err;
};

// A file that cannot be opened gives an empty string, so a missing file and an empty one look
// alike here.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A started program; finish() waits for it. `nobody` drops root first, so file modes count.
// Everything the child needs is made before the fork: between fork and exec a child of a
// threaded process (the test's own stores run writer threads) may only make system calls.
class Started {
public:
    // The numbering leans on out_ being declared before err_: out_ raises the counter and err_
    // reuses it, giving pairs such as out3 and err3 for programs that run at the same time.
    Started(const fs::path& folder, const std::vector<std::string>& args, bool nobody = false)
        : out_(folder / ("out" + std::to_string(++counter_))),
          err_(folder / ("err" + std::to_string(counter_))),
          args_(args) {
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (std::string& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string outPath = out_.string(), errPath = err_.string();
        const bool dropRoot = nobody && geteuid() == 0;
        pid_ = fork();
        if (pid_ == 0) {
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (out < 0 || err < 0) _exit(97);
            dup2(out, 1);
            dup2(err, 2);
            // The group goes first, because after setuid the process no longer has the right to
            // change it. The output files are already open by now.
            if (dropRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
            execv(kProgram.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // inherited from the test; 97, 98 and 99 tell apart a failed open, exec and drop of
            // root.
            _exit(98);
        }
    }
    // Call it once for each program: it reaps the child, then deletes the output files. No
    // destructor waits, so Started objects can move about in a growing vector while their programs
    // run.
    Outcome finish() {
        int status = 0;
        waitpid(pid_, &status, 0);
        Outcome run;
        // A death by signal becomes 100 plus the signal number, so SIGSEGV (11) gives 111 and
        // cannot pass for the 0, 1 or 2 the tests expect.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
        run.out = readAll(out_);
        run.err = readAll(err_);
        fs::remove(out_);
        fs::remove(err_);
        return run;
    }

private:
    static inline int counter_ = 0;
    fs::path out_, err_;
    std::vector<std::string> args_;
    pid_t pid_ = -1;
};

class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/gw-save-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // A player without root must be able to work in it.
        fs::permissions(folder_, fs::perms::all);
        save_ = (folder_ / "save.db").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs one command to its end, with the options put ahead of it. The fixed clock keeps results
    // independent of the day the test runs.
    Outcome run(std::vector<std::string> args, bool nobody = false) {
        args.insert(args.begin(), {"--clock", "1700000000", "--save", save_});
        return Started(folder_, args, nobody).finish();
    }

    // Counts newlines, so a last line without one is not counted.
    static int lines(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    fs::path folder_;
    std::string save_;
};

// Commands that change the save, each as a player would type it.
const std::vector<std::vector<std::string>> kChanges = {
    {"save", "set-int", "AlqiwPokknnqqQQ", "5"},
    {"save", "set-string", "ninvuqbubvjbkbnkj1nio11fnu22fev", "Ari"},
    {"wallet", "--gold", "500"},
    {"inventory", "give", "1", "3"},
};

TEST_F(SaveFile, ACutSaveIsRefusedByEveryCommandAndLeftAsItWas) {
    // 41 values of 300 bytes make 12300 bytes, more than the longer cut at 8192, so both cuts
    // really lose data.
    for (int i = 0; i < 41; ++i)
        ASSERT_EQ(
            run({"save", "set-string", "key" + std::to_string(i), std::string(300, 'k')}).code, 0);
    std::string bytes = readAll(save_);
    ASSERT_GT(bytes.size(), 8192u);
    for (const size_t size : {4096u, 8192u}) {
        SCOPED_TRACE(size);
        // Each size is cut from the full copy in memory. The unnamed stream closes at the end of
        // the statement, so the bytes are written out before a command starts.
        std::ofstream(save_, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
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
            EXPECT_EQ(readAll(save_), bytes.substr(0, size));
        }
    }
}

TEST_F(SaveFile, AForeignOrGarbageFileIsRefused) {
    std::ofstream(save_) << "my notes\n";
    const Outcome r = run({"wallet", "--gold", "5"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(lines(r.err), 1);
    EXPECT_NE(r.err.find("not a glyphwarden saved game"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(save_), "my notes\n");
}

// Even root cannot write to a folder as if it were a file, so this case works without dropping
// root. A change that could not be written exits with 1, a refused save with 2.
TEST_F(SaveFile, AChangeThatCannotBeWrittenExitsOneWithOneLine) {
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
    // This replaces the whole mode, giving 0444. Root ignores file modes, hence the `true` passed
    // to run() below; the folder itself stays writable.
    fs::permissions(save_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readAll(save_);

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
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first write,
    // and the command below would go through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome r = run({"wallet", "--gold", "20"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("the change was not saved"), std::string::npos) << r.err;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 10);
}

TEST_F(SaveFile, EightCommandsAtOnceLoseNoItem) {
    ASSERT_EQ(run({"inventory", "list"}).code, 0);  // the new game's five items
    std::vector<Started> started;
    // All eight start before any is waited for, so they overlap on the same save. Calling run()
    // here would play them one after another.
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
    // One armour (kind 2) comes with the new game and each of the eight commands adds one; a lost
    // update would give fewer than 9.
    EXPECT_EQ(armours, 1 + 8) << inventory.dump();
}

TEST_F(SaveFile, ASecondProgramOnAnOwnedSaveWaitsThenGivesUp) {
    ASSERT_EQ(run({"wallet", "--gold", "10"}).code, 0);
    // The test process itself holds the save until `owner` goes out of scope at the end, so the
    // dump and the export below also meet an owned save.
    auto owner = storage::SettingsStore::openSave(save_);
    ASSERT_FALSE(owner.refused);
    const auto started = std::chrono::steady_clock::now();
    const Outcome r = run({"wallet", "--gold", "20"});
    // Only a lower bound: it tells waiting from refusing at once, and a slow machine cannot break
    // it.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, std::string(storage::kSaveInUse) + "\n");
    EXPECT_EQ(r.out, "");
    // Looking and copying need no ownership: a backup can be taken while a game plays.
    EXPECT_EQ(run({"save", "dump"}).code, 0);
    const Outcome exported = run({"save", "export", (folder_ / "backup.db").string()});
    EXPECT_EQ(exported.code, 0) << exported.err;
}

// The gold shows which state is in the file: 321 is exported, 5 is saved over it, a refused import
// leaves 5 and the good one brings 321 back.
TEST_F(SaveFile, ExportAndImportCarryTheWholeGame) {
    ASSERT_EQ(run({"wallet", "--gold", "321"}).code, 0);
    const std::string backup = (folder_ / "backup.db").string();
    ASSERT_EQ(run({"save", "export", backup}).code, 0);
    EXPECT_FALSE(fs::exists(save_ + "-wal")) << "the save is closed on the way out";
    ASSERT_EQ(run({"wallet", "--gold", "5"}).code, 0);

    std::ofstream(folder_ / "notes.txt") << "my notes\n";
    const Outcome refused = run({"save", "import", (folder_ / "notes.txt").string()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(lines(refused.err), 1);
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 5) << "the old save is kept";

    const Outcome imported = run({"save", "import", backup});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(nlohmann::json::parse(run({"wallet"}).out)["gold"], 321);
    EXPECT_EQ(run({"save", "import", save_}).code, 2) << "a save cannot be imported onto itself";
}

}  // namespace
