// What the command line does before any command runs: help, refusals, and the files a run
// may not share.
#include "app/program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/asset_check.h"
#include "app/commands.h"
#include "app/options.h"
#include "platform/store/current_store.h"
#include "support/picture_folder.h"

namespace fs = std::filesystem;

namespace {

// What one call of RunProgram gives back: its exit code and the full text of each stream, kept
// apart so a test can compare the error text exactly.
struct ProgramRun {
    int code;
    std::string out, err;
};

// Runs the program inside the test process, with string streams in place of the console. The
// options are taken by value, so putting the command into them leaves the caller's copy alone, and
// a test can use one GlobalOptions for several runs. Global state such as the current store is not
// reset here.
ProgramRun run(std::vector<std::string> command, GlobalOptions options = {}) {
    options.command = std::move(command);
    std::ostringstream out, err;
    const int code = RunProgram(options, "glyphwarden", out, err);
    return {code, out.str(), err.str()};
}

// Gives each test a folder of its own for saves, logs and scripts, so that a check for an empty
// folder or a missing file sees only what that test did.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = testsupport::makeTestFolder("gw-program"); }
    void TearDown() override {
        storage::setCurrent(storage::SettingsStore::inMemory());  // let go of the folder's save
        fs::remove_all(folder_);
    }
    // Only builds the path and creates nothing, so a test can also name files that must not exist.
    std::string at(const std::string& name) const { return (folder_ / name).string(); }
    fs::path folder_;
};

}  // namespace

TEST(ProgramHelp, EveryCommandAnswersHelpBothWaysWithItsArgumentsAndExitsZero) {
    // Goes through the program's own table, so a newly added command is held to the same help
    // rules without a change here.
    for (const CommandEntry& entry : commandTable()) {
        SCOPED_TRACE(entry.name);
        const ProgramRun asked = run({entry.name, "--help"});
        EXPECT_EQ(asked.code, kExitOk);
        EXPECT_EQ(asked.err, "");
        // rfind with position 0 can match only at the very start, so a result of 0 means the help
        // text begins with the usage line.
        EXPECT_EQ(
            asked.out.rfind("usage: glyphwarden [global options] " + std::string(entry.usage), 0),
            0u);
        EXPECT_GE(std::count(asked.out.begin(), asked.out.end(), '\n'), 3) << "usage and meanings";
        EXPECT_EQ(run({"help", entry.name}).out, asked.out);
        // --help anywhere among the command's words asks for the same text.
        EXPECT_EQ(run({entry.name, "anything", "--help"}).out, asked.out);
    }
}

TEST(ProgramHelp, TheMeaningsOfCodedArgumentsAreSpelledOut) {
    struct Case {
        const char* command;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"inventory",
         {"KIND", "1 weapon, 2 armour, 3 helmet", "TAB 1 sword", "5 helmet", "0-199", "PROPERTY",
          "1 frosty"}},
        {"forge", {"1 weapon, 2 armour, 3 helmet", "--title P", "1-7"}},
        {"box", {"0-49"}},
        {"wallet", {"0-2147483647"}},
        {"encounter", {"--tier", "0 (new) to 3 (top)"}},
        {"monster", {"group 1-10", "1-9999", "0-7"}},
        {"barcode", {"8192 x 8192", "EAN-13"}},
    };
    for (const Case& c : cases) {
        // Looks for fragments rather than the whole text, so the help may be reworded as long as
        // these codes and ranges stay in it.
        const ProgramRun r = run({"help", c.command});
        ASSERT_EQ(r.code, kExitOk) << c.command;
        for (const char* part : c.parts)
            EXPECT_NE(r.out.find(part), std::string::npos) << c.command << ": " << part;
    }
}

TEST(ProgramHelp, HelpAloneListsEveryCommandAndAnUnknownOneIsOneLine) {
    const ProgramRun all = run({"help"});
    EXPECT_EQ(all.code, kExitOk);
    for (const CommandEntry& entry : commandTable())
        EXPECT_NE(all.out.find(entry.usage), std::string::npos) << entry.name;
    const ProgramRun unknown = run({"help", "nope"});
    EXPECT_EQ(unknown.code, kExitBadInput);
    EXPECT_EQ(unknown.err, "no command 'nope' (see --help)\n");
    // help takes at most one command name; a second word is refused, not ignored.
    EXPECT_EQ(run({"help", "a", "b"}).code, kExitBadInput);
}

TEST_F(ProgramTest, AnUnknownCommandOpensNothingAndEchoesItsNameShortAndEscaped) {
    GlobalOptions options;
    options.savePath = at("save.db");
    options.logFile = at("run.log");
    // One word of 70 letters followed by a lone UTF-8 lead byte. The message keeps the first 60
    // characters and adds three dots, so the broken byte falls beyond the cut.
    std::vector<std::string> command(1, std::string(70, 'q'));
    command[0] += "\xC3";
    const ProgramRun r = run(std::move(command), options);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err, "unknown command '" + std::string(60, 'q') + "...' (see --help)\n");
    // Both a save path and a log path were given, so an empty folder shows that the command name
    // is refused before either file is created.
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ProgramTest, CommandsThatDoNotNeedTheSavedGameCreateNone) {
    GlobalOptions options;
    options.savePath = at("save.db");
    for (std::vector<std::string> command :
         {std::vector<std::string>{"content"},
          {"monster", "1", "0", "--level", "3"},
          {"encounter", "8801234567893"},
          {"duel-code", "decode", "0"},
          {"knight", "--level", "1", "--weapon", "0", "--armour", "0", "--helmet", "0"},
          // A command that needs the save but refuses its words never opens it.
          {"wallet", "--gold", "-5"},
          {"inventory", "give", "9", "9"},
          {"box", "take", "x"},
          {"save", "set-int", "k"}}) {
        SCOPED_TRACE(command.front());
        // The result is left unchecked because the list mixes commands that can succeed with ones
        // that refuse their words; what matters is that neither kind leaves a file.
        run(command, options);
        EXPECT_TRUE(fs::is_empty(folder_));
    }
    // The counter-check: with the same options, a valid wallet change does create save.db, so the
    // empty folder above is not due to a path that is never used.
    EXPECT_EQ(run({"wallet", "--gold", "5"}, options).code, kExitOk);
    EXPECT_TRUE(fs::exists(at("save.db")));
}

TEST_F(ProgramTest, TheLogMayNotNameTheSavedGameOrTheScript) {
    // Plain text that no save would hold, so any opening that truncates or rewrites the file shows
    // up when it is read back at the end.
    std::ofstream(at("save.db")) << "precious";
    std::ofstream(at("play.txt")) << "wait 1\n";
    fs::create_symlink(at("save.db"), at("link.db"));
    // A hard link has a different path and nothing to resolve, so comparing path text or following
    // symbolic links would not reveal it as the same file.
    fs::create_hard_link(at("save.db"), at("hard.db"));
    struct Case {
        std::string save, log, script;
        bool distinct;
    };
    // Covers the same file reached by equal names, by dot segments, through a folder that does not
    // exist, through links in both directions, and by the save's -wal companion name. The new.db
    // row has no file on disk to compare, so the names alone must decide.
    const Case cases[] = {
        {at("save.db"), at("save.db"), "", false},
        {at("save.db"), (folder_ / "." / "save.db").string(), "", false},
        {at("save.db"), (folder_ / "none" / ".." / "save.db").string(), "", false},
        {at("save.db"), at("link.db"), "", false},
        {at("link.db"), at("save.db"), "", false},
        {at("save.db"), at("hard.db"), "", false},
        {at("save.db"), at("save.db-wal"), "", false},
        {at("new.db"), at("new.db"), "", false},  // neither exists yet
        {at("save.db"), at("play.txt"), at("play.txt"), false},
        {at("play.txt"), "", at("play.txt"), false},
        {at("save.db"), at("run.log"), at("play.txt"), true},
        {"", at("save.db"), "", true},  // no save opened: nothing to wipe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save + " / " + c.log + " / " + c.script);
        GlobalOptions options;
        options.logFile = c.log;
        options.scriptFile = c.script;
        std::string error;
        // The save path goes in as its own argument and options.savePath stays unset, so the
        // answer depends on the path passed here.
        EXPECT_EQ(filesAreDistinct(options, c.save, error), c.distinct) << error;
        if (!c.distinct) {
            EXPECT_NE(error.find("name the same file"), std::string::npos);
        }
    }

    // The same rule through the whole program: the log is a symbolic link to the save, and opening
    // it for writing would empty the save.
    GlobalOptions options;
    options.savePath = at("save.db");
    options.logFile = at("link.db");
    const ProgramRun r = run({"wallet"}, options);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err, "--log and the saved game name the same file\n");
    std::ifstream in(at("save.db"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST_F(ProgramTest, TheRecordingIsOfTheDesktopGameAndNamesAFileOfItsOwn) {
    std::ofstream(at("save.db")) << "precious";
    std::ofstream(at("play.txt")) << "wait 1\n";
    struct Case {
        std::vector<std::string> command;
        bool headless;
        std::string script, log, record;
        std::string error;
    };
    // One message answers three misuses: a command, a headless script run, and a script without
    // headless.
    const std::string desktopOnly =
        "--record records the desktop game: give it no command and no script\n";
    // The first three rows break the desktop-only rule. The others are plain desktop runs whose
    // recording collides with the save, its -wal name or the log.
    const Case cases[] = {
        {{"wallet"}, false, "", "", at("rec.txt"), desktopOnly},
        {{}, true, at("play.txt"), "", at("rec.txt"), desktopOnly},
        {{}, false, at("play.txt"), "", at("rec.txt"), desktopOnly},
        {{}, false, "", "", at("save.db"), "--record and the saved game name the same file\n"},
        {{}, false, "", "", at("save.db-wal"), "--record and the saved game name the same file\n"},
        {{}, false, "", at("rec.txt"), at("rec.txt"), "--record and --log name the same file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record + " " + c.error);
        GlobalOptions options;
        options.savePath = at("save.db");
        options.headless = c.headless;
        options.scriptFile = c.script;
        options.logFile = c.log;
        options.recordFile = c.record;
        const ProgramRun r = run(c.command, options);
        EXPECT_EQ(r.code, kExitBadInput);
        EXPECT_EQ(r.err, c.error);
        // In the last row rec.txt is the log as well, so this also shows that the refusal comes
        // before the log is opened.
        EXPECT_FALSE(fs::exists(at("rec.txt"))) << "nothing is written for a refused run";
    }
    std::ifstream in(at("save.db"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

// Builds the folder up step by step (absent, without a manifest, one listed file short, complete),
// and each step must get past the complaint of the one before.
TEST_F(ProgramTest, AnAssetFolderIsCompleteOnlyWithEveryFileItsManifestLists) {
    std::string error;
    EXPECT_FALSE(AssetFolderComplete(at("none"), error));
    // Compares just the first 60 characters of the path, so the check holds even if the message
    // shortens a long temporary path.
    EXPECT_EQ(error.rfind("the asset folder " + at("none").substr(0, 60), 0), 0u) << error;
    EXPECT_NE(error.find("missing"), std::string::npos);

    fs::create_directories(at("art"));
    EXPECT_FALSE(AssetFolderComplete(at("art"), error));
    EXPECT_NE(error.find("no manifest.txt"), std::string::npos) << error;

    std::ofstream(at("art/manifest.txt")) << "a.png 8x8\nfonts/f.ttf -\n";
    // The picture gets the 8x8 its manifest line states, which leaves the font as the one file to
    // complain about.
    testsupport::writePngHeader(at("art/a.png"), 8, 8);
    EXPECT_FALSE(AssetFolderComplete(at("art"), error));
    EXPECT_NE(error.find("fonts/f.ttf is missing"), std::string::npos) << error;
    // The error carries no line break of its own; the caller's message is expected to be exactly
    // one line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0);

    fs::create_directories(at("art/fonts"));
    // These bytes are not a real font. An entry with a dash instead of a size passes without its
    // contents being parsed.
    std::ofstream(at("art/fonts/f.ttf")) << "font";
    EXPECT_TRUE(AssetFolderComplete(at("art"), error)) << error;
}

TEST_F(ProgramTest, TheGameRefusesAMissingAssetFolderAndAHeadlessRunWithoutAScript) {
    GlobalOptions options;
    options.savePath = at("save.db");
    options.assetFolder = at("none");
    options.headless = true;
    // The asset folder is missing here too, so this message shows that the script requirement is
    // checked first.
    ProgramRun r = run({}, options);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err, "--headless needs --script FILE: the lines to play\n");

    std::ofstream(at("play.txt")) << "wait 1\n";
    options.scriptFile = at("play.txt");
    r = run({}, options);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err.rfind("the asset folder " + at("none").substr(0, 60), 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);

    // A folder given as the script is reported even though the asset folder is still missing, so
    // for a gallery the script complaint wins.
    options.scriptFile = folder_.string();
    r = run({"gallery", "effects"}, options);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_NE(r.err.find("is a folder"), std::string::npos) << r.err;
    // None of the three refused runs got as far as creating the save.
    EXPECT_FALSE(fs::exists(at("save.db")));
}

// Every gallery runs headless from the command line on the generated assets; the list and
// shop galleries bring saved games of their own while their first scene is built, which
// start-up's one batch must survive.
TEST_F(ProgramTest, EveryGalleryPlaysHeadlessOnTheGeneratedAssets) {
    const char* assets = std::getenv("GW_ASSETS");
    ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
    // One script serves all the subjects, so its tap has to be harmless in every gallery.
    std::ofstream(at("look.txt")) << "wait 30\ntap 560 300\nwait 30\n";
    for (const char* subject : {"effects", "popups", "lists", "shop", "pub"}) {
        SCOPED_TRACE(subject);
        GlobalOptions options;
        options.savePath = at("save.db");
        options.assetFolder = assets;
        options.headless = true;
        options.scriptFile = at("look.txt");
        const ProgramRun r = run({"gallery", subject}, options);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        // The current store outlives a run, so it is replaced here to keep one gallery's store
        // from still being current when the next starts.
        storage::setCurrent(storage::SettingsStore::inMemory());
    }
}
