// GW_SAVE_DIGESTS=1: the headless run's log names the saved game's state after every change,
// which is what the crash tests compare killed saves with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "glyphwarden_process.h"
#include "support/dump_digest.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;

struct LogLine {
    long tick;
    std::string kind, text;
};

std::vector<LogLine> readLog(const fs::path& file) {
    std::vector<LogLine> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        std::istringstream words(text);
        LogLine line;
        words >> line.tick >> line.kind;
        std::getline(words >> std::ws, line.text);
        lines.push_back(line);
    }
    return lines;
}

class SaveDigestLog : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-digest-log");
        std::ofstream(folder_ / "script.txt") << "wait 3\n"
                                                 "host scan 8801234567890\n"
                                                 "background\n"
                                                 "foreground\n"
                                                 "wait 2\n";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<LogLine> play(const std::string& digests) {
        const apptest::ProcessRun run =
            apptest::runGlyphwarden(folder_,
                                    {"--save", "save.db", "--clock", "1700000000", "--log",
                                     "log.txt", "--headless", "--script", "script.txt"},
                                    {{"GW_SAVE_DIGESTS", digests}});
        EXPECT_EQ(run.code, 0) << run.err;
        return readLog(folder_ / "log.txt");
    }

    fs::path folder_;
};

TEST_F(SaveDigestLog, NamesTheStateAfterStartUpEveryTickEveryHookAndTheEnd) {
    const std::vector<LogLine> log = play("1");
    std::vector<LogLine> store;
    for (const LogLine& line : log)
        if (line.kind == "store") store.push_back(line);
    ASSERT_FALSE(store.empty());
    EXPECT_EQ(store.front().tick, 0);
    EXPECT_TRUE(store.front().text.starts_with("synced ")) << store.front().text;

    // One line at the end of each of the five ticks; one after the host answer and the
    // foreground hook, which run between ticks 3 and 4; a synced one after the background
    // hook and at the end.
    std::map<long, std::vector<std::string>> byTick;
    for (const LogLine& line : store) byTick[line.tick].push_back(line.text);
    for (long tick : {1L, 2L, 4L}) EXPECT_EQ(byTick[tick].size(), 1u) << "tick " << tick;
    ASSERT_EQ(byTick[3].size(), 4u);
    EXPECT_FALSE(byTick[3][0].starts_with("synced"));  // the tick
    EXPECT_FALSE(byTick[3][1].starts_with("synced"));  // the scan
    EXPECT_TRUE(byTick[3][2].starts_with("synced "));  // away: everything is on disk
    EXPECT_FALSE(byTick[3][3].starts_with("synced"));  // back
    ASSERT_EQ(byTick[5].size(), 2u);
    EXPECT_TRUE(byTick[5][1].starts_with("synced "));

    // The background hook saved the time it went away, and the last line is the file's.
    EXPECT_NE(byTick[3][1], byTick[3][2].substr(7));
    const apptest::ProcessRun dump =
        apptest::runGlyphwarden(folder_, {"--save", "save.db", "save", "dump"});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ("synced " + testsupport::digestOfDump(dump.out), store.back().text);
}

TEST_F(SaveDigestLog, IsOffUnlessAskedFor) {
    for (const char* setting : {"", "0", "yes"}) {
        fs::remove(folder_ / "save.db");
        const std::vector<LogLine> log = play(setting);
        EXPECT_FALSE(log.empty());
        for (const LogLine& line : log)
            EXPECT_NE(line.kind, "store") << "GW_SAVE_DIGESTS=" << setting;
    }
}

}  // namespace
