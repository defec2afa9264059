/*
 * Feeds word lists to parseGlobalOptions and checks three outcomes: options filled in with the
 * command's words left over, a refusal with one line on the error stream, or help and version text
 * on the output stream. The returned code tells them apart: it is empty when the run goes on and
 * holds the exit code when it ends. Each call of parse starts from default options, so nothing
 * carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/options.h"

namespace {

struct Parsed {
    std::optional<int> code;
    GlobalOptions options;
    std::string out, err;
};

Parsed parse(const std::vector<std::string>& words) {
    Parsed p;
    std::ostringstream out, err;
    p.code = parseGlobalOptions(words, p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

TEST(GlobalOptions, ReadsEveryOptionInBothFormsAndStopsAtTheCommand) {
    Parsed p = parse({"--save", "a.db", "--clock=1700000000", "--lang", "ja", "--assets", "art",
                      "--log=run.log", "--headless", "--script", "s.txt", "--scale", "3",
                      "inventory", "give", "--help"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.savePath, "a.db");
    EXPECT_EQ(p.options.clockEpoch, 1700000000);
    EXPECT_EQ(p.options.language, "ja");
    EXPECT_EQ(p.options.assetFolder, "art");
    EXPECT_EQ(p.options.logFile, "run.log");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.scriptFile, "s.txt");
    EXPECT_EQ(p.options.scale, 3);
    // Parsing ends at inventory, the first word that is neither an option nor an option's value,
    // so this --help stays with the command and does not print the global help.
    EXPECT_EQ(p.options.command, (std::vector<std::string>{"inventory", "give", "--help"}));

    p = parse({"--clock", "0"});
    ASSERT_FALSE(p.code);
    EXPECT_EQ(p.options.clockEpoch, 0);
    p = parse({"--clock", "253402300799"});
    ASSERT_FALSE(p.code);
    EXPECT_EQ(p.options.clockEpoch, 253402300799);
}

TEST(GlobalOptions, RefusesBadWordsWithOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> words;
        std::string start;  // how the one line begins
    };
    // 9223372036854775808 is one more than a signed 64-bit integer holds, so it has to be refused
    // rather than wrap. An empty value is refused alike whether it is a separate word or follows
    // the equals sign.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1", "content"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"--clock", "-1"}, "--clock takes seconds from 0 to 253402300799"},
        {{"--clock", "253402300800"}, "--clock takes seconds from 0 to 253402300799"},
        {{"--clock", "9223372036854775808"}, "--clock takes"},
        {{"--clock", "1e9"}, "--clock takes"},
        {{"--clock"}, "--clock needs a value"},
        {{"--save", ""}, "--save needs a file name"},
        {{"--save="}, "--save needs a file name"},
        {{"--log", ""}, "--log needs a file name"},
        {{"--script="}, "--script needs a file name"},
        {{"--assets", ""}, "--assets needs a file name"},
        {{"--save", "a", "--save", "b"}, "--save given twice"},
        {{"--lang", "fr"}, "--lang takes ko, en or ja"},
        {{"--scale", "0"}, "--scale takes 1-8"},
        {{"--scale", "9"}, "--scale takes 1-8"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        Parsed p = parse(c.words);
        // Stops the test when no code came back, because the next line dereferences it.
        ASSERT_TRUE(p.code);
        EXPECT_EQ(*p.code, kExitBadInput);
        EXPECT_EQ(p.out, "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(p.err.rfind(c.start, 0), 0u) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    }
}

TEST(GlobalOptions, AnUnknownOptionEchoesOnlyTheStartOfItsName) {
    Parsed p = parse({"--" + std::string(200, 'z') + "\xFF"});
    ASSERT_TRUE(p.code);
    // The sixty characters shown include the two dashes, which leaves room for 58 of the 200 z's;
    // the stray byte at the end lies past the cut.
    EXPECT_EQ(p.err, "unknown option --" + std::string(58, 'z') + "... (see --help)\n");
}

TEST(GlobalOptions, HelpAndVersionPrintAndExitZero) {
    Parsed help = parse({"--help"});
    ASSERT_TRUE(help.code);
    EXPECT_EQ(*help.code, kExitOk);
    EXPECT_EQ(help.err, "");
    for (const char* part :
         {"--save PATH", "--clock EPOCH", "253402300799", "--headless", "COMMAND --help"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    // A command added to the table must also show its usage here.
    for (const CommandEntry& entry : commandTable())
        EXPECT_NE(help.out.find(entry.usage), std::string::npos) << entry.name;

    Parsed version = parse({"--version"});
    ASSERT_TRUE(version.code);
    EXPECT_EQ(*version.code, kExitOk);
    EXPECT_EQ(version.out.rfind("glyphwarden ", 0), 0u);
}
