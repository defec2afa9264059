// The shop and the pub played the way a tester plays them: the game binary, one process per
// step on one saved game, each scene opened straight from start-up with 'gallery shop' /
// 'gallery pub' and driven by a headless script of taps. The checks read the saved game in
// this process afterwards, which is a restart of its own; then a battle shows the hired
// mercenary fighting.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "economy/item_prices.h"
#include "economy/item_tables.h"
#include "platform/engine/clock.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;

// Layout points of the buttons the scripts tap: the shop's tabs sit above its list frame,
// its rows 108 apart in a window from (223, 10); the pub's first row 20 above its window.
constexpr const char* kGoldTab = "343 263";
constexpr const char* kGachaTab = "523 263";
constexpr const char* kFirstRowBuy = "479 191";
constexpr const char* kSecondRowBuy = "479 83";
constexpr const char* kFirstRowTake = "371 168";
constexpr const char* kGachaClose = "440 261";  // the close button of the centred popup
constexpr const char* kFirstCandidateHire = "489 60";

class ShopPubScript : public ::testing::Test {
protected:
    void SetUp() override {
        binary_ = fs::path(GW_TEST_BINARY_DIR) / "src" / "app" / "glyphwarden";
        ASSERT_TRUE(fs::exists(binary_)) << "build the glyphwarden target first";
        folder_ = testsupport::makeTestFolder("gw-shop-script");
        save_ = folder_ / "save.db";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // One run of the game; the output goes into a file of its own.
    int Run(const std::string& words, const std::string& script = "") {
        ++runs_;
        std::string command = binary_.string() + " --save " + save_.string() +
                              " --clock 1700000000 --lang en --log " + LogFile(runs_).string();
        if (!script.empty()) {
            const fs::path file = folder_ / ("script" + std::to_string(runs_) + ".txt");
            std::ofstream(file) << script;
            command += " --headless --script " + file.string();
        }
        command += " " + words + " > " + (folder_ / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ifstream in(folder_ / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path LogFile(int run) const { return folder_ / ("log" + std::to_string(run) + ".txt"); }
    // Every run's events, one run after the other.
    std::string Log() const {
        std::stringstream s;
        for (int run = 1; run <= runs_; ++run) {
            std::ifstream in(LogFile(run));
            s << in.rdbuf();
        }
        return s.str();
    }

    fs::path binary_, folder_, save_;
    int runs_ = 0;
};

std::string Tap(const char* at, int wait) {
    return std::string("tap ") + at + "\nwait " + std::to_string(wait) + "\n";
}

TEST_F(ShopPubScript, BuysGoldOpensBothBoxesTakesAnItemHiresAndKeepsItAllThenTheMercenaryFights) {
    ASSERT_EQ(Run("wallet --gold 0 --potions 13"), 0) << Output();
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Run("inventory give 2 1"), 0) << Output();  // 15 of 15

    // Gold for ten potions, then both boxes paid (their free timers start on this first
    // visit); with the bag full both items wait in the keeping box.
    const std::string shopping = "wait 70\n" + Tap(kGoldTab, 5) + Tap(kFirstRowBuy, 5) +
                                 Tap(kGachaTab, 5) + Tap(kFirstRowBuy, 40) + Tap(kGachaClose, 10) +
                                 Tap(kSecondRowBuy, 40) + Tap(kGachaClose, 10);
    ASSERT_EQ(Run("gallery shop", shopping), 0) << Output();
    ASSERT_EQ(Run("inventory sell 5"), 0) << Output();  // room for one
    ASSERT_EQ(Run("gallery shop", "wait 70\n" + Tap(kFirstRowTake, 10)), 0) << Output();
    ASSERT_EQ(Run("gallery pub", "wait 70\n" + Tap(kFirstCandidateHire, 10)), 0) << Output();

    const std::string log = Log();
    EXPECT_NE(log.find("log ShopScene"), std::string::npos);
    EXPECT_NE(log.find("log BarScene"), std::string::npos);
    EXPECT_NE(log.find("sound success.wav"), std::string::npos);

    ASSERT_EQ(Run("inventory list"), 0) << Output();
    const nlohmann::json state = nlohmann::json::parse(Output());
    EXPECT_EQ(state["potions"], 0);
    ASSERT_EQ(state["items"].size(), 15u);
    ASSERT_EQ(state["box"].size(), 1u);
    // The taken item is the last in the bag: a gacha item, bare.
    const nlohmann::json& taken = state["items"][14];
    EXPECT_EQ(taken["property"], 0);
    EXPECT_EQ(taken["enhance"], 0);
    EXPECT_EQ(state["box"][0]["property"], 0);

    // This process is the restart: it reads the save the game left behind.
    storage::setCurrent(storage::SettingsStore::open(save_.string()));
    engine::WallClock::instance().setFixed(1'700'000'100);
    ResetGameState();
    DataManager* data = DataManager::get_instance();
    data->SoldierLoad();
    data->WaitSoldierLoad(false);
    EXPECT_GE(soldata_info.level, 3);
    EXPECT_EQ(soldata_info.contracted, 1);
    EXPECT_EQ(waitsoldata_info[2].level, 0);  // the hired candidate's place moved to the end

    const int armourSale = ItemSellPrice(ItemRecord{0, kItemArmour, 1, 0, 0, 0});
    const int hire = 110000 - 20000 + armourSale - data->GLoad();
    EXPECT_GE(hire, 1553);  // the cheapest hire there is: rank-1 gear at level 3
    EXPECT_LT(hire, 20000);
    EXPECT_GT(data->GachaTimeCheckLoad(0), 0);
    DataManager::releaseinstance();
    engine::WallClock::instance().useSystemTime();
    storage::setCurrent(storage::SettingsStore::inMemory());
    ResetGameState();

    // The next battle: the hired mercenary stands beside the knight and strikes.
    ASSERT_EQ(Run("battle --barcode 8801234567890", "wait 900\n"), 0) << Output();
    const std::string battle = Log().substr(log.size());
    EXPECT_NE(battle.find("battle fighter mercenary level="), std::string::npos) << battle;
    EXPECT_NE(battle.find("by=mercenary"), std::string::npos) << battle;
}

}  // namespace
