// From the hub into the library (quests, then the collection), back, into the duel lobby,
// a friend's duel card handed over, the duel fought and its reward taken; then the game is
// started again and the saved game holds the win and the gold. All of it headless, through
// the program itself, as a player's shell would run it.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "glyphwarden_process.h"
#include "state/save_keys.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kClock = "1700000000";
// The friend: a new game's knight (one-handed sword, chain mail, barbuta), no wins.
constexpr const char* kFriendCard = "1000010000400";

class LibraryAndDuelScript : public ::testing::Test {
protected:
    void SetUp() override { folder_ = testsupport::makeTestFolder("gw-library-duel"); }
    void TearDown() override { fs::remove_all(folder_); }

    apptest::ProcessRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--save", "save.db", "--clock", kClock});
        return apptest::runGlyphwarden(folder_, args);
    }
    void prepare(const std::vector<std::string>& words) {
        const apptest::ProcessRun r = run(words);
        ASSERT_EQ(r.code, 0) << r.err;
    }
    // A knight of 45 victories and one defeat who has read every hint, wearing the best
    // sword, armour and helmet the tables have.
    void prepareKnight() {
        prepare({"save", "set-int", save_keys::kTotalWins, "45"});
        prepare({"save", "set-int", save_keys::kLostOnce, "1"});
        for (int k = 0; k <= 16; ++k) {
            char key[128];
            std::snprintf(key, sizeof key, save_keys::kTutorial, k);
            prepare({"save", "set-int", key, "1"});
        }
        for (auto item : {std::vector<std::string>{"1", "19"}, {"2", "99"}, {"3", "127"}})
            prepare({"inventory", "give", item[0], item[1]});
        prepare({"inventory", "equip", "1", "5"});
        prepare({"inventory", "equip", "4", "6"});
        prepare({"inventory", "equip", "5", "7"});
        prepare({"inventory", "sort"});
    }
    void writeScript(const std::string& text) { std::ofstream(folder_ / "play.txt") << text; }
    std::string log() const { return apptest::readWhole(folder_ / "log.txt"); }
    static bool has(const std::string& text, const std::string& line) {
        return text.find(line) != std::string::npos;
    }
    // A screenshot with something on it: a frame of one colour packs into a few hundred bytes.
    bool picture(const std::string& name) const { return fs::file_size(folder_ / name) > 2000; }

    fs::path folder_;
};

TEST_F(LibraryAndDuelScript, LibraryThenADuelCardFoughtAndRewardedAndSavedOverARestart) {
    prepareKnight();
    writeScript(
        "wait 240\n"
        "tap 284 160\n"  // leave the title
        "wait 120\n"
        "tap 284 40\n"  // the daily check-in's OK
        "wait 30\n"
        "tap 174 31\n"  // the library
        "wait 90\n"
        "screenshot quests.png\n"
        "tap 478 280\n"  // the collection tab
        "wait 60\n"
        "screenshot collection.png\n"
        "tap 40 20\n"  // main menu
        "wait 90\n"
        "tap 174 214\n"  // the duel sign
        "wait 70\n"
        "screenshot searching.png\n"
        "host me Alice 12\n"
        "host opponent " +
        std::string(kFriendCard) +
        " Bob 7\n"
        "wait 330\n"  // the next search shows him
        "screenshot opponent.png\n"
        "tap 447 67\n"  // battle
        "wait 1500\n"
        "screenshot result.png\n"
        "tap 284 48\n"  // the result's OK
        "wait 120\n"
        "screenshot hub.png\n");
    const apptest::ProcessRun played =
        run({"--log", "log.txt", "--headless", "--script", "play.txt"});
    ASSERT_EQ(played.code, 0) << played.err;
    const std::string events = log();
    for (const char* line :
         {" log LibraryScene", " log ~LibraryScene", " log PVPScene", " battle start mode=duel",
          " log ~PVPScene", " battle end outcome=victory gold=500"})
        EXPECT_TRUE(has(events, line)) << line;
    EXPECT_GE(std::count(events.begin(), events.end(), '\n'), 10);
    // The hub came back after the result.
    EXPECT_GT(events.rfind(" log HomeScene"), events.find(" battle end "));
    for (const char* shot :
         {"quests.png", "collection.png", "searching.png", "opponent.png", "result.png", "hub.png"})
        EXPECT_TRUE(picture(shot)) << shot;

    std::smatch saved;
    ASSERT_TRUE(std::regex_search(events, saved, std::regex(" battle saved gold=([0-9]+)")));

    // A new start of the program reads what the duel left.
    const apptest::ProcessRun dump = run({"save", "dump"});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_TRUE(has(dump.out, std::string("\"") + save_keys::kDuelWins + "\":\"MQ==\""))
        << "one duel won, as Base64 of \"1\": " << dump.out.substr(0, 300);
    EXPECT_TRUE(has(dump.out, save_keys::kQuestTime)) << "the library's quests are saved";
    const apptest::ProcessRun wallet = run({"wallet"});
    ASSERT_EQ(wallet.code, 0) << wallet.err;
    EXPECT_TRUE(has(wallet.out, "\"gold\":" + saved[1].str())) << wallet.out;

    // And the lobby after the restart counts the win: the code the game submits carries it.
    writeScript(
        "wait 240\n"
        "tap 284 160\n"
        "wait 120\n"
        "tap 174 214\n"
        "wait 70\n"
        "screenshot lobby_again.png\n");
    ASSERT_EQ(run({"--log", "log2.txt", "--headless", "--script", "play.txt"}).code, 0);
    const std::string again = apptest::readWhole(folder_ / "log2.txt");
    EXPECT_TRUE(has(again, " log PVPScene"));
    const apptest::ProcessRun card = run({"duel-card", "--out", "card.png"});
    ASSERT_EQ(card.code, 0) << card.err;
    EXPECT_TRUE(has(card.out, "\"code\":120001000012800")) << card.out;
}

}  // namespace
