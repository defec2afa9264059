// The program run as a batch system runs it: shards of sim and study merged back into the
// whole run's bytes, merge refusing what is not one run's shards, and progress that shows on
// a terminal and nowhere else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "glyphwarden_process.h"
#include "support/picture_folder.h"

namespace fs = std::filesystem;

namespace {

// Words hands this same time to each run, so the outputs of separate processes can be compared
// byte for byte.
constexpr const char* kClock = "1721044800";

// Gives each test a folder of its own, where the program runs and the tests save their files. Both
// home variables point inside it, so nothing looked up through them comes from the tester's own
// account, and TearDown removes it all together.
class Shards : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-shards");
        env_ = {{"XDG_DATA_HOME", (folder_ / "xdg").string()},
                {"HOME", (folder_ / "home").string()}};
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Puts the shared options ahead of the command's words. An unset GW_ASSETS becomes an empty
    // word, because building a std::string from a null pointer is undefined.
    std::vector<std::string> Words(std::vector<std::string> words) const {
        const char* assets = std::getenv("GW_ASSETS");
        std::vector<std::string> all = {"--assets", assets ? assets : "", "--clock", kClock};
        all.insert(all.end(), words.begin(), words.end());
        return all;
    }
    apptest::ProcessRun Run(const std::vector<std::string>& words) {
        return apptest::runGlyphwarden(folder_, Words(words), env_);
    }
    // Binary mode keeps the saved bytes exactly as the program printed them. The unnamed stream is
    // destroyed at the end of its statement, so the file is flushed and closed before its path is
    // returned.
    std::string Save(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }
    // The shards' outputs, each in a file, merged; the merge's run.
    apptest::ProcessRun Merged(const std::vector<std::string>& words, long count,
                               const std::vector<long>& order = {}) {
        // Shard i is kept at files[i - 1], which is what the numbers in order, counted from 1,
        // rely on.
        std::vector<std::string> files;
        for (long i = 1; i <= count; ++i) {
            std::vector<std::string> w = words;
            w.push_back("--shard");
            w.push_back(std::to_string(i) + "/" + std::to_string(count));
            if (i % 2 == 0) w.insert(w.end(), {"--jobs", "2"});  // processes change nothing
            const apptest::ProcessRun shard = Run(w);
            // EXPECT and not ASSERT, since an ASSERT can only be used in a function returning
            // void.
            EXPECT_EQ(shard.code, 0) << shard.err;
            files.push_back(Save("shard" + std::to_string(i), shard.out));
        }
        std::vector<std::string> merge = {"merge"};
        // Without an order the files go in backwards, 4 3 2 1 for four shards, so a merge that
        // merely joined its arguments as given would not match the whole run.
        if (order.empty())
            merge.insert(merge.end(), files.rbegin(), files.rend());
        else
            for (long i : order) merge.push_back(files[size_t(i - 1)]);
        // The merge gets only file names: neither the assets nor the clock is passed, so what it
        // prints has to come from the shards themselves.
        return apptest::runGlyphwarden(folder_, merge, env_);
    }

    fs::path folder_;
    std::map<std::string, std::string> env_;
};

}  // namespace

namespace {

// One run cut into some number of shards. Each pair is a test of its own, so the runs of
// hundreds of processes spread over the machine's cores.
struct ShardedRun {
    std::vector<std::string> words;
    long shards;
};

// 37 battles: with 37 shards each has one battle, and with 50 at least 13 shards have none, yet
// those must still exit with 0 and be accepted by the merge.
const std::vector<std::string> kSim = {"sim",    "--chapter", "3",       "--runs", "37",
                                       "--seed", "5",         "--level", "20"};
const std::vector<std::string> kDungeon = {"sim",     "--dungeon", "--runs", "12",
                                           "--speed", "2",         "--each"};
const std::vector<std::string> kBarcode = {"sim", "--barcode",   "8801234567890", "--runs",
                                           "9",   "--mercenary", "10:3:4:5"};
// Mixes the kinds of battle and varies level, mercenary and speed together, so the shard borders
// fall in many places of the grid. Levels 1-61 by 30 are 1, 31 and 61.
const std::vector<std::string> kStudy = {
    "study",    "--chapters", "0-2",    "--dungeon", "--barcodes",  "8801234567890",
    "--levels", "1-61",       "--step", "30",        "--mercenary", "both",
    "--speeds", "1,3",        "--runs", "3"};

// The test names are built from the first two words and the shard count, so a new entry must
// differ from the others in at least one of these.
const ShardedRun kShardedRuns[] = {
    {kSim, 1},     {kSim, 4},   {kSim, 37},  {kSim, 50},  {kDungeon, 3},
    {kBarcode, 2}, {kStudy, 1}, {kStudy, 4}, {kStudy, 7}, {kStudy, 200},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShardedRun; a failure then shows the command line and not the struct's raw bytes.
void PrintTo(const ShardedRun& run, std::ostream* out) {
    for (const std::string& word : run.words) *out << word << ' ';
    *out << "in " << run.shards << " shards";
}

class MergedShards : public Shards, public ::testing::WithParamInterface<ShardedRun> {};

}  // namespace

// Runs the command once uncut, then as shards merged back, and compares the two outputs.
TEST_P(MergedShards, PrintExactlyTheWholeRun) {
    const ShardedRun& c = GetParam();
    const apptest::ProcessRun whole = Run(c.words);
    ASSERT_EQ(whole.code, 0) << whole.err;
    // Two empty outputs would be equal, so without this check the comparison below could pass with
    // nothing printed.
    ASSERT_FALSE(whole.out.empty());
    const apptest::ProcessRun merged = Merged(c.words, c.shards);
    EXPECT_EQ(merged.code, 0) << merged.err;
    EXPECT_EQ(merged.out, whole.out)
        << c.words[0] << " " << c.words[1] << " in " << c.shards << " shards";
}

INSTANTIATE_TEST_SUITE_P(Runs, MergedShards, ::testing::ValuesIn(kShardedRuns),
                         [](const ::testing::TestParamInfo<ShardedRun>& run) {
                             // A test name may hold only letters, digits and underscores, so
                             // substr(2) drops the leading dashes: sim with --chapter in 4 shards
                             // becomes sim_chapter_in_4. The second word of every entry must
                             // therefore be a long option.
                             return run.param.words[0] + "_" + run.param.words[1].substr(2) +
                                    "_in_" + std::to_string(run.param.shards);
                         });

// Builds one good set of three shards and several files that do not belong to it, then checks that
// each wrong mixture is refused with its own message.
TEST_F(Shards, MergeRefusesWhatIsNotAllShardsOfOneRun) {
    const std::vector<std::string> sim = {"sim", "--chapter", "1", "--runs", "6"};
    std::vector<std::string> files;
    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        std::vector<std::string> w = sim;
        w.insert(w.end(), {"--shard", shard});
        // shard[0] is the digit before the slash, so 2/3 is saved as s2 and lands in files[1].
        files.push_back(Save(std::string("s") + shard[0], Run(w).out));
    }
    std::vector<std::string> other = sim;
    // Index 4 is the value after --runs. The foreign file is then a proper shard 3/3, with a
    // fitting index and count, and only the run it was cut from is different.
    other[4] = "7";
    other.insert(other.end(), {"--shard", "3/3"});
    const std::string foreign = Save("foreign", Run(other).out);
    const std::string whole = Save("whole", Run(sim).out);
    // Keeps just the first 40 bytes of shard 3/3, so its JSON breaks off in the middle.
    const std::string damaged = Save("damaged", apptest::readWhole(files[2]).substr(0, 40));
    // Shard 1/1 is a complete set by itself, and so are the three sim shards it is given with; the
    // mixture of the two is the only thing to refuse.
    std::vector<std::string> study = {"study", "--chapters", "0", "--levels", "1", "--runs", "2"};
    study.insert(study.end(), {"--shard", "1/1"});
    const std::string studyShard = Save("study", Run(study).out);
    struct Case {
        const char* what;
        std::vector<std::string> files;
        const char* says;
    };
    const Case cases[] = {
        {"a shard missing", {files[0], files[2]}, "shard 2/3 is missing"},
        {"a shard twice", {files[0], files[1], files[1], files[2]}, "given twice"},
        {"another run's shard", {files[0], files[1], foreign}, "different runs"},
        {"a whole run's output", {whole}, "no shard's"},
        {"a damaged line", {files[0], files[1], damaged}, "not a JSON object"},
        {"sim and study shards", {files[0], files[1], files[2], studyShard}, "different runs"},
        {"no file", {(folder_ / "none").string()}, "cannot read"},
    };
    // Each refusal must exit with 2, leave standard output empty so that no partial result can be
    // taken for a merged one, and explain itself in exactly one line.
    for (const Case& c : cases) {
        std::vector<std::string> words = {"merge"};
        words.insert(words.end(), c.files.begin(), c.files.end());
        const apptest::ProcessRun r = apptest::runGlyphwarden(folder_, words, env_);
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_TRUE(r.out.empty()) << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what;
    }
    // The same three files, in the order 2, 3, 1, merge into the whole run's bytes. This shows
    // that the refusals above come from the mixtures and not from a fault in the shards.
    std::vector<std::string> sure = {"merge", files[1], files[2], files[0]};
    const apptest::ProcessRun fine = apptest::runGlyphwarden(folder_, sure, env_);
    EXPECT_EQ(fine.code, 0) << fine.err;
    EXPECT_EQ(fine.out, apptest::readWhole(whole));
}

namespace {

// Runs the program with its standard error on a new pseudo-terminal and its standard output
// in a file, the way a tester's shell runs `glyphwarden sim … > out.json`.
apptest::ProcessRun RunOnTerminal(const fs::path& folder, const std::vector<std::string>& args) {
    apptest::ProcessRun run;
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // The other end can be opened only after grantpt and unlockpt have succeeded.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
    // ptsname returns a pointer to static storage, so the name is copied at once.
    const std::string slave = ptsname(master);
    // Lies beside the folder and not in it, so the program does not find an extra file where it
    // runs. TearDown will not remove it, which is why this function does.
    const std::string outPath = folder.string() + ".stdout";
    // Everything that allocates is prepared before the fork, leaving the child with plain system
    // calls. The pointers refer to the strings in args, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(GW_GLYPHWARDEN_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string where = folder.string();
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(slave.c_str(), O_RDWR | O_NOCTTY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = open("/dev/null", O_RDONLY);
        // chdir comes after the opens, so paths relative to the starting directory would still
        // hold. _exit ends the child without running the exit handlers or flushing the stream
        // buffers it inherited from the test process.
        if (err < 0 || out < 0 || none < 0 || chdir(where.c_str()) != 0) _exit(126);
        dup2(none, 0);
        dup2(out, 1);
        dup2(err, 2);
        close(master);
        execv(GW_GLYPHWARDEN_BINARY, argv.data());
        // Reached only when execv fails, since on success it does not return.
        _exit(127);
    }
    // Read while it runs, so the terminal never fills; EIO once the child has closed it.
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The wait ends after 100 ms, so a silent child is noticed too. Its exit is asked about
        // only when nothing is waiting to be read, so output already sent is collected first.
        if (poll(&p, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            run.err.append(buffer, size_t(n));
        } else if (waitpid(child, nullptr, WNOHANG) == child) {
            run.code = -2;  // reaped below is impossible now: remember it exited
            break;
        }
    }
    int status = 0;
    if (run.code != -2 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    else if (run.code == -2)
        run.code = 0;
    close(master);
    // The child has been waited for by now, so the file holds all it wrote.
    run.out = apptest::readWhole(outPath);
    fs::remove(outPath);
    return run;
}

}  // namespace

// Runs each command twice, with standard error on a terminal and then in a file, and requires the
// same standard output both times.
TEST_F(Shards, ProgressShowsOnATerminalAndNowhereElse) {
    const std::string save = (folder_ / "career.db").string();
    struct Case {
        std::vector<std::string> words;
        const char* line;  // what the last redraw says
    };
    // The totals count this process's own battles: shard 2/4 of 40 runs has 10, and the study has
    // 2 chapters × 2 levels × 5 runs = 20.
    const Case cases[] = {
        {{"sim", "--chapter", "79", "--runs", "40"}, "sim: 40/40 battles, "},
        {{"sim", "--chapter", "79", "--runs", "40", "--jobs", "3"}, "sim: 40/40 battles, "},
        {{"sim", "--chapter", "79", "--runs", "40", "--shard", "2/4"}, "sim: 10/10 battles, "},
        {{"study", "--chapters", "78-79", "--levels", "1-2", "--runs", "5"},
         "study: 20/20 battles, "},
        {{"--save", save, "soak", "--battles", "3"}, "soak: 3/3 battles, "},
    };
    for (const Case& c : cases) {
        // The soak case names a save, so it is removed before both runs; otherwise the second
        // would start from the career the first left. Removing a file that does not exist is no
        // error here.
        fs::remove(save);
        const apptest::ProcessRun terminal = RunOnTerminal(folder_, Words(c.words));
        fs::remove(save);
        const apptest::ProcessRun plain = Run(c.words);
        ASSERT_EQ(plain.code, 0) << plain.err;
        EXPECT_EQ(terminal.code, 0) << c.words[0];
        EXPECT_EQ(terminal.out, plain.out) << c.words[0] << ": standard output is the same";
        EXPECT_EQ(plain.err, "") << c.words[0] << ": nothing when standard error is a file";
        EXPECT_NE(terminal.err.find(c.line), std::string::npos) << terminal.err;
        EXPECT_NE(terminal.err.find("/s"), std::string::npos) << terminal.err;
        // The line is wiped at the end, so a shell prompt starts clean.
        EXPECT_GE(terminal.err.size(), 4u);
        // Carriage return, then the terminal's code for erasing to the end of the line: four bytes
        // in all.
        EXPECT_EQ(terminal.err.substr(terminal.err.size() - 4), "\r\033[K") << c.words[0];
    }
}

TEST_F(Shards, StudyAndSimRefuseBadWordsWithOneLine) {
    const std::string gear = Save("gear.txt", "10 0 0 0\n5 0 0 0\n");
    struct Case {
        std::vector<std::string> words;
        // A piece of the error line that names the word at fault, so a refusal for some other
        // reason does not pass.
        const char* says;
    };
    // For the case expecting 10^9, all is 80 chapters, and a million runs of each make 80,000,000
    // battles for a single level, so thirteen levels already exceed that number.
    const Case cases[] = {
        {{"study", "--levels", "1-5"}, "name the battles"},
        {{"study", "--chapters", "0-80", "--levels", "1"}, "--chapters"},
        {{"study", "--chapters", "3", "--levels", "5-1"}, "--levels"},
        {{"study", "--chapters", "3"}, "--levels"},
        {{"study", "--chapters", "3", "--levels", "1", "--speeds", "1,4"}, "--speeds"},
        {{"study", "--chapters", "3", "--levels", "1", "--mercenary", "some"}, "--mercenary"},
        {{"study", "--chapters", "3", "--levels", "1", "--gear", "none.txt"}, "cannot read"},
        {{"study", "--chapters", "3", "--levels", "1", "--gear", gear}, "gear line 2"},
        {{"study", "--chapters", "3", "--levels", "1", "--runs", "0"}, "--runs"},
        {{"study", "--chapters", "3", "--levels", "1", "--shard", "5/4"}, "--shard"},
        {{"study", "--chapters", "3", "--levels", "1", "--shard", "1/2", "--report", "x.html"},
         "merge --report"},
        {{"study", "--chapters", "all", "--levels", "1-999", "--runs", "1000000"}, "10^9"},
        {{"sim", "--chapter", "3", "--shard", "0/2"}, "--shard"},
        {{"--save", "s.db", "sim", "--chapter", "3", "--keep", "--shard", "1/2"}, "no --shard"},
    };
    for (const Case& c : cases) {
        const apptest::ProcessRun r = Run(c.words);
        EXPECT_EQ(r.code, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.says << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.says;
    }
    // The case that combined --report with a shard must be refused before a page is written.
    EXPECT_FALSE(fs::exists(folder_ / "x.html"));
}
