// The program as a player's shell runs it: exit codes, one-line errors and the files a run
// leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "glyphwarden_process.h"
#include "support/picture_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, where the program's relative file names land, and an
// environment that keeps the default save inside it too. Tests prepare files with write(), start
// the program with run() and then look at the exit code, the output and what is left in the
// folder.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-cli");
        // The default save lives under these; a run that opens it shows up in the folder.
        env_ = {{"XDG_DATA_HOME", (folder_ / "xdg").string()},
                {"HOME", (folder_ / "home").string()}};
    }
    void TearDown() override { fs::remove_all(folder_); }

    // env_ is read at each call, so a test may add or change variables before it starts the
    // program.
    apptest::ProcessRun run(const std::vector<std::string>& args) {
        return apptest::runGlyphwarden(folder_, args, env_);
    }
    std::string at(const std::string& name) const { return (folder_ / name).string(); }
    // The unnamed stream closes at the end of the statement, so the text is on disk before a later
    // run() reads it.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
    }
    // Wants exactly one newline, and that at the end: "a\n" passes, "a" and "a\nb\n" do not. The
    // empty check comes first because back() on an empty string is undefined.
    static bool oneLine(const std::string& text) {
        return !text.empty() && text.back() == '\n' &&
               std::count(text.begin(), text.end(), '\n') == 1;
    }

    fs::path folder_;
    std::map<std::string, std::string> env_;
};

}  // namespace

TEST_F(CommandLine, BadWordsExitTwoWithOneLineAndLeaveNoFiles) {
    struct Case {
        std::vector<std::string> args;
        std::string start;
    };
    // The clock case lies one past the highest second allowed. Bytes that are not valid UTF-8 must
    // come back as readable escapes, and an overlong argument is cut to 60 characters and three
    // dots, which keeps the error to one short line.
    const Case cases[] = {
        {{"inventroy", "list"}, "unknown command 'inventroy'"},
        {{"--bogus", "content"}, "unknown option --bogus"},
        {{"--save", "", "wallet"}, "--save needs a file name"},
        {{"--clock", "253402300800", "wallet"}, "--clock takes seconds from 0 to 253402300799"},
        {{"--clock", "-1", "content"}, "--clock takes seconds"},
        {{"--lang", "xx"}, "--lang takes ko, en or ja"},
        {{"wallet", "--gold", "-5"}, "--gold takes 0-2147483647"},
        {{"wallet", "--gold", "1", "--gold", "2"}, "--gold given twice"},
        {{"inventory", "give", "1", "2", "--force"}, "unknown option --force"},
        {{"box", "--all"}, "unknown option --all"},
        {{"save", "--dump"}, "unknown option --dump"},
        {{"monster", "\xFF\xFE", "0", "--level", "1"}, "no monster group \\xFF\\xFE"},
        {{"duel-code", "decode", std::string(500, '7')},
         "not a 64-bit integer: " + std::string(60, '7') + "..."},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "."}, "the script . is a folder"},
        {{"help", "nope"}, "no command 'nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const apptest::ProcessRun r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        // rfind from position 0 can match at the very start alone, so this is a prefix test; the
        // rest of the message is left open.
        EXPECT_EQ(r.err.rfind(c.start, 0), 0u) << r.err;
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_TRUE(fs::is_empty(folder_)) << "a refused run made files";
    }
}

TEST_F(CommandLine, HelpOfEveryKindExitsZero) {
    // The first list spells out its type because the loop deduces the element type from it; the
    // bare lists after it cannot supply one.
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"},
                                          {"help", "forge"},
                                          {"forge", "--help"},
                                          {"inventory", "give", "--help"},
                                          {"gallery", "--help"}}) {
        SCOPED_TRACE(args.back());
        const apptest::ProcessRun r = run(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out.rfind("usage: glyphwarden", 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(CommandLine, TheLogNamingTheSavedGameIsRefusedAndTheSaveKeepsItsBytes) {
    ASSERT_EQ(run({"--save", "game.db", "wallet", "--gold", "77"}).code, 0);
    fs::create_symlink("game.db", at("alias.log"));
    const std::string before = apptest::readWhole(at("game.db"));
    // An empty file would make the later comparisons pass without proving anything.
    ASSERT_FALSE(before.empty());
    // The same file as a relative path, an absolute path, with a leading dot and through a
    // symbolic link: comparing the names as text would miss all but the first.
    for (const std::string& log : {std::string("game.db"), at("game.db"), std::string("./game.db"),
                                   std::string("alias.log")}) {
        SCOPED_TRACE(log);
        const apptest::ProcessRun r = run({"--save", "game.db", "--log", log, "wallet"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "--log and the saved game name the same file\n");
        EXPECT_EQ(apptest::readWhole(at("game.db")), before);
    }
    const apptest::ProcessRun ok = run({"--save", "game.db", "wallet"});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "{\"gold\":77,\"potions\":0}\n");
}

TEST_F(CommandLine, TheLogMayNotNameTheDefaultSavedGameEither) {
    // Without --save the program creates its default save under XDG_DATA_HOME; the log is then
    // pointed at that file, though the command line never names it as the save.
    ASSERT_EQ(run({"wallet", "--gold", "5"}).code, 0);
    const std::string save = (folder_ / "xdg" / "glyphwarden" / "save.db").string();
    ASSERT_TRUE(fs::exists(save));
    const std::string before = apptest::readWhole(save);
    const apptest::ProcessRun r = run({"--log", save, "wallet"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "--log and the saved game name the same file\n");
    EXPECT_EQ(apptest::readWhole(save), before);
}

TEST_F(CommandLine, AScriptIsCheckedWholeBeforeItsFirstLinePlays) {
    // The first two lines are valid and the third is not, so a program that checked line by line
    // while playing would already have written shot.png.
    write("play.txt", "screenshot shot.png\nwait 1\nhost scan many\n");
    apptest::ProcessRun r =
        run({"--save", "game.db", "--headless", "--script", "play.txt", "--lang", "en"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("line 3: ", 0), 0u) << r.err;
    EXPECT_TRUE(oneLine(r.err));
    EXPECT_FALSE(fs::exists(at("shot.png")));
    EXPECT_FALSE(fs::exists(at("game.db"))) << "a refused script opens no saved game";

    // Common number parsers accept "nan" and "inf", so these need refusing on purpose; the others
    // are a doubled sign and a clock one second past the limit.
    for (const char* bad :
         {"tap nan nan\n", "tap inf 1\n", "clock +-5\n", "clock 253402300800\n"}) {
        SCOPED_TRACE(bad);
        write("play.txt", std::string("screenshot shot.png\n") + bad);
        r = run({"--save", "game.db", "--headless", "--script", "play.txt"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.rfind("line 2: ", 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(at("shot.png")));
    }

    // The limit itself is accepted, and waiting on from there must still end normally.
    write("play.txt", "clock 253402300799\nwait 30\nscreenshot shot.png\n");
    r = run({"--save", "game.db", "--headless", "--script", "play.txt"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(at("shot.png")));
}

TEST_F(CommandLine, AMissingOrIncompleteAssetFolderStopsTheGameWithOneLineNamingIt) {
    write("play.txt", "wait 1\n");
    apptest::ProcessRun r =
        run({"--save", "game.db", "--assets", "art", "--headless", "--script", "play.txt"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("the asset folder art is missing", 0), 0u) << r.err;
    EXPECT_TRUE(oneLine(r.err));

    fs::create_directories(at("art"));
    // The folder now exists, but its manifest lists a picture that is not there, which must be
    // reported by name.
    std::ofstream(at("art/manifest.txt")) << "title.png 420x120\n";
    r = run({"--save", "game.db", "--assets", "art", "gallery", "effects", "--headless", "--script",
             "play.txt"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("the asset folder art is incomplete: title.png is missing", 0), 0u)
        << r.err;
    EXPECT_FALSE(fs::exists(at("game.db")));
}

TEST_F(CommandLine, WithoutADisplayTheGameSaysWhyAndHowToRunHeadless) {
    // Blanked so that a display or video driver set up on the machine running the tests is not
    // picked up.
    env_["SDL_VIDEODRIVER"] = "";
    env_["DISPLAY"] = "";
    env_["WAYLAND_DISPLAY"] = "";
    // Wayland's client library complains on its own line without a runtime folder.
    fs::create_directories(at("runtime"));
    // The XDG rules want the runtime folder accessible to its owner alone.
    fs::permissions(at("runtime"), fs::perms::owner_all);
    env_["XDG_RUNTIME_DIR"] = at("runtime");
    const apptest::ProcessRun r = run({"--save", "game.db"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("no display (SDL: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("run headless with --headless --script FILE"), std::string::npos) << r.err;
    EXPECT_TRUE(oneLine(r.err)) << r.err;
}

// A script as an editor may save it: with a UTF-8 byte-order mark before its first line.
TEST_F(CommandLine, AScriptStartingWithAByteOrderMarkPlays) {
    // The last hex escape ends at the "w", which is no hex digit; a script word starting with a to
    // f would be swallowed into it.
    write("play.txt", "\xEF\xBB\xBFwait 30\nscreenshot shot.png\n");
    const apptest::ProcessRun r = run({"--save", "game.db", "--headless", "--script", "play.txt"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(at("shot.png")));
}

// Every line is kept until the whole script has been checked, so its size is bounded.
TEST_F(CommandLine, AScriptPastTheStatedSizeIsRefusedWithOneLine) {
    {
        // The braces close the stream, and so flush the file, before the program reads it.
        std::ofstream out(folder_ / "play.txt");
        // 2 + 1021 + 1 makes 1024 bytes a line, so 9 x 1024 lines pass the limit of 8388608 bytes.
        // They are all comments, which leaves the size as the reason to refuse.
        const std::string comment = "# " + std::string(1021, 'x') + "\n";
        for (int i = 0; i < 9 * 1024; ++i) out << comment;  // 9 MiB
    }
    const apptest::ProcessRun r = run({"--save", "game.db", "--headless", "--script", "play.txt"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("larger than 8388608 bytes"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(at("game.db")));
}

// libpng's own report of a damaged file is not a second line for the player.
TEST_F(CommandLine, ADamagedPictureIsOneLine) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // IHDR of 64 x 64, 8-bit RGB, with its CRC; then an IDAT that is no zlib stream.
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x02\0\0\0\x25\x0b\xe6\x89", 25);
    // Both chunks state their length because they begin with zero bytes, where a plain C string
    // would end. The 25 is 4 bytes of size, 4 of type, 13 of header and 4 of CRC; the 19 is 4 + 4
    // + 7 + 4.
    png += std::string("\0\0\0\x07IDATgarbage\0\0\0\0", 19);
    std::ofstream(folder_ / "bad.png", std::ios::binary) << png;
    for (std::vector<std::string> args :
         {std::vector<std::string>{"barcode", "bad.png"}, {"encounter", "--image", "bad.png"}}) {
        SCOPED_TRACE(args[0]);
        const apptest::ProcessRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find("does not decode"), std::string::npos) << r.err;
    }
}

TEST_F(CommandLine, HelpNamesBothPlacesOfTheDefaultSave) {
    const apptest::ProcessRun r = run({"--help"});
    // The variable must appear by name, not as the folder this fixture sets it to.
    EXPECT_NE(r.out.find("$XDG_DATA_HOME/glyphwarden/save.db"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("~/.local/share/glyphwarden/save.db"), std::string::npos) << r.out;
}
