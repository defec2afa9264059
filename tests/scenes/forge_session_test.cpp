// A session around the forge, played headless through scripts on the generated assets and a
// real save file: from the hub the weapon forge merges a pair of sabers into a +1 saber, the
// hub collects it when the job is done, the equipment screen equips it and sells the old sword
// and a spare bow, and the next battle fights with the same knight the screen showed and the
// file holds.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "app/glyphwarden_app.h"
#include "app/script.h"
#include "economy/item_manager.h"
#include "economy/item_records.h"
#include "economy/saved_game_start.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"
#include "screens/house/player_home_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"
#include "support/saved_game_file.h"
#include "support/session_start.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1'700'000'000;
constexpr int kSaber = 1;      // a rank-1 sword
constexpr int kRank2Bow = 22;  // sold after one question

size_t logCount(const std::string& line) {
    return engine::EventLog::instance().count(engine::EventKind::Log, line);
}

// The battle's line for the knight, "fighter knight level=… hp=… attack=…".
std::string knightLine() {
    for (const engine::Event& e : engine::EventLog::instance().events())
        if (e.kind == engine::EventKind::Battle && e.text.rfind("fighter knight ", 0) == 0)
            return e.text;
    return "";
}

float valueIn(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return -1;
    return std::strtof(line.c_str() + at + key.size() + 2, nullptr);
}

std::string Shown(float hp, float speed, int attack, int defence) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %.1f %d %d", double(hp), double(speed), attack, defence);
    return text;
}

class ForgeSession : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartSessionOnSaveFile("gw-forge-session", &host_, kNow, 11, folder_);
        ASSERT_FALSE(HasFatalFailure());

        // A knight past the tutorials, with a pair of sabers, a spare bow and gold for a job.
        LoadSavedGameAtStart();
        DataManager& data = *DataManager::get_instance();
        for (int t = 0; t <= 16; ++t) data.TutoSave(t, 1);
        data.TutoWinSave(10);
        data.GSave(2000);
        data.CSave(0);
        ItemManager& items = *ItemManager::get_instance();
        ASSERT_TRUE(items.ItemGet(1, kSaber, 0));
        ASSERT_TRUE(items.ItemGet(1, kSaber, 0));
        ASSERT_TRUE(items.ItemGet(1, kRank2Bow, 0));
        storage::current().sync();

        app_ = makeGlyphwardenApplication();
        app_->applicationDidFinishLaunching();
    }
    void TearDown() override {
        app_.reset();
        MonsterManager::releaseinstance();
        CharacterManager::releaseinstance();
        testsupport::endFreshGame();
        fs::remove_all(folder_);
    }

    void play(const std::string& script) {
        std::istringstream in(script);
        ScriptParseResult parsed = parseScript(in);
        ASSERT_EQ(parsed.badLine, 0) << parsed.error;
        ScriptHooks hooks;
        addStateHostAnswers(hooks);
        std::string error;
        ASSERT_EQ(runScript(parsed.lines, hooks, error), 0) << error;
    }

    static PlayerHomeScene* equipmentScreen() {
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<PlayerHomeScene*>(scene->children().front().get());
    }

    host::RecordingHost host_;
    fs::path folder_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(ForgeSession, AForgedSaberIsWornInTheSaveTheScreenAndTheNextBattle) {
    play(
        "wait 240\n"
        "tap 284 160\n"  // leave the title
        "wait 120\n"
        "tap 288 80\n"  // the weapon forge
        "wait 90\n"
        "tap 482 207\n"  // the pair's forge button
        "wait 120\n");
    ASSERT_EQ(logCount("WeaponForge"), 1u);
    ASSERT_EQ(logCount("HomeScene"), 2u) << "the job sends the player back to the hub";
    ASSERT_EQ(itemstr_info[0].result_enhance, 1);
    EXPECT_EQ(DataManager::get_instance()->GLoad(), 0);

    // Three minutes later the hub hands the saber over at a tap of the building.
    play(
        "clock +200\n"
        "wait 60\n"
        "tap 288 80\n"
        "wait 60\n"
        "tap 64 80\n"  // the equipment screen
        "wait 90\n"
        "tap 371 60\n"  // the +1 saber's equip button, second on the sword tab
        "wait 10\n"
        "tap 489 60\n"  // the old sword, now second, is sold
        "wait 40\n"
        "tap 384 115\n"  // yes
        "wait 20\n"
        "tap 316 263\n"  // the bow tab
        "wait 10\n"
        "tap 489 60\n"  // the spare bow's sell button
        "wait 40\n"
        "tap 384 115\n"  // yes
        "wait 20\n");
    EXPECT_EQ(itemstr_info[0].result_enhance, 0) << "the job was collected";
    PlayerHomeScene* home = equipmentScreen();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(itemi_info[0].row, kSaber);
    EXPECT_EQ(itemi_info[0].enhance, 1);
    EXPECT_EQ(itemi_info[0].equip_state, kInUse);
    EXPECT_EQ(home->RowItems().size(), 1u) << "the spare bow is sold";
    ItemManager::get_instance()->Total_ItemCount(0);
    EXPECT_EQ(ItemManager::get_instance()->item_count, 5) << "the knight keeps what he wears";
    EXPECT_EQ(ItemManager::get_instance()->sword_count, 1) << "the old sword is sold";
    EXPECT_GT(DataManager::get_instance()->GLoad(), 0);
    const std::string screen = home->HitPointsLabel()->text() + " " + home->SpeedLabel()->text() +
                               " " + home->AttackLabel()->text() + " " +
                               home->DefenceLabel()->text();

    // Home, a scan and the battle.
    play(
        "tap 45 20\n"
        "wait 90\n"
        "tap 500 200\n"
        "wait 2\n"
        "host scan 8801234567890\n"
        "wait 150\n"
        "tap 447 67\n"
        "wait 240\n");
    ASSERT_GE(logCount("BattleScene"), 1u);
    const std::string line = knightLine();
    ASSERT_FALSE(line.empty()) << "the battle names its knight";
    const std::string fought = Shown(valueIn(line, "hp"), valueIn(line, "speed"),
                                     int(valueIn(line, "attack")), int(valueIn(line, "defence")));
    EXPECT_EQ(fought, screen) << line;

    // The file, read again once the game's store has let go of it.
    app_.reset();
    engine::Director::instance().reset();
    CharacterManager::releaseinstance();
    ItemManager::releaseinstance();
    DataManager::releaseinstance();
    testsupport::ReloadSaveFile(folder_ / "save.db");
    EXPECT_EQ(itemi_info[0].row, kSaber);
    EXPECT_EQ(itemi_info[0].enhance, 1);
    CharacterManager::get_instance()->CharacterInfoLoad();
    const FighterStats& k = CharacterManager::get_instance()->fighters[kFighterKnight].stats;
    EXPECT_EQ(Shown(k.hp_max, k.speed, k.attack, k.defence), screen);
}

}  // namespace
