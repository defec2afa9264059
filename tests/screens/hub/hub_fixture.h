#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "actors/monster_manager.h"
#include "economy/saved_game_start.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/texture.h"
#include "platform/host/recording_host.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace hubtest {

// 2023-11-14 22:13:20 UTC; inside 32 bits, as stored stamps must be.
inline constexpr int64_t kNow = 1'700'000'000;

// The hub on the generated pictures, from a fresh in-memory save with a fixed clock and a
// recording host. A test shapes the saved game first, then enters the hub and plays it with
// taps in design points (origin bottom-left) and the back key.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / "main_background.png"))
            << "build the assets target first";
        testsupport::startFreshGame(&host_, kNow, 3);
        engine::TextureCache::instance().setAssetFolder(assets);
        LoadSavedGameAtStart();
    }
    void TearDown() override { testsupport::endFreshGame(); }

    static DataManager& data() { return *DataManager::get_instance(); }
    static CommonInterface& ui() { return *CommonInterface::get_instance(); }

    // Marks tutorial hints as already read, so their buttons are simply there.
    static void hintsShown(std::initializer_list<int> ks) {
        for (int k : ks) data().TutoSave(k, 1);
    }
    // Every hint the given wins make due, read before (reviews included).
    static void hintsShownFor(int wins) {
        data().TutoWinSave(wins);
        for (int k = 0; k <= 16; ++k) data().TutoSave(k, 1);
        dailyDoneToday();
    }
    // Today's check-in (14 November) already done, so it does not open over the hub.
    static void dailyDoneToday() { data().DailyCheckSave(1 * 10000 + 1114); }

    // Builds the hub the way the title hands over to it and waits until touch is on.
    HomeScene* enterHub(int settleTicks = 100) {
        ImageLoading::get_instance()->NPCOutTexLoad();
        engine::Director::instance().runWithScene(HomeScene::scene());
        ticks(settleTicks);
        return hub();
    }
    // The running hub, or null when another scene runs.
    static HomeScene* hub() {
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<HomeScene*>(scene->children().front().get());
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    static engine::Vec2 view(engine::Vec2 p) { return {p.x, 320 - p.y}; }
    static void down(engine::Vec2 p) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Began, view(p));
        ticks(1);
    }
    static void up(engine::Vec2 p) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Ended, view(p));
        ticks(1);
    }
    static void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    static void back() {
        engine::Director::instance().queueBackKey();
        ticks(1);
    }
    // The centre of a node's box, in screen space.
    static engine::Vec2 centreOf(const engine::Node* n) {
        EXPECT_NE(n, nullptr);
        if (n == nullptr) return {-100, -100};
        engine::Rect r = n->boundingBox();
        engine::Vec2 local{r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
        return n->parent() != nullptr ? n->parent()->convertToWorldSpace(local) : local;
    }
    // Popups bounce in from nothing over 0.4 s; a player taps once they stand.
    static void tapNode(const engine::Node* n) {
        ticks(30);
        tap(centreOf(n));
    }
    // Taps a button and waits for what it starts.
    void press(int id, int after = 2) {
        tapNode(hub()->Button(id));
        ticks(after);
    }

    static std::string textureOf(const engine::Sprite* s) {
        return s != nullptr && s->texture() ? s->texture()->name() : std::string();
    }
    static bool visible(const engine::Node* n) {
        return n != nullptr && n->isVisible() && n->opacity() == 255;
    }
    static bool logged(const std::string& line) {
        return engine::EventLog::instance().contains(engine::EventKind::Log, line);
    }
    size_t hostCalls(const std::string& method) const { return host_.count(method); }

    host::RecordingHost host_;
};

}  // namespace hubtest
