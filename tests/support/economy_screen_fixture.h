#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/character_manager.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"
#include "support/saved_game_file.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace scenetest {

inline constexpr int64_t kNow = 1'700'000'000;
inline constexpr float H = 320;

// A game started on the generated pictures and a saved game in a file, so a test can restart
// the process (Restart) and read back what the scenes saved. Touches are given in layout
// points, as a script gives them.
class EconomySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / "shop_background.png"))
            << "build the assets target first";
        testsupport::startFreshGame(&host_, kNow, 5);
        engine::TextureCache::instance().setAssetFolder(assets);
        folder_ = testsupport::makeTestFolder("gw-economy-scene");
        storage::setCurrent(storage::SettingsStore::open((folder_ / "save.db").string()));
        LoadSavedGameAtStart();
    }

    void TearDown() override {
        CharacterManager::releaseinstance();
        testsupport::endFreshGame();
        std::filesystem::remove_all(folder_);
    }

    // The process ends and starts again on the same saved game: every record and manager is
    // gone, the store is reopened from its file and loaded the way start-up loads it.
    void Restart() {
        engine::Director::instance().reset();
        CharacterManager::releaseinstance();
        CommonInterface::releaseinstance();
        ImageLoading::releaseinstance();
        ItemManager::releaseinstance();
        DataManager::releaseinstance();
        testsupport::ReloadSaveFile(folder_ / "save.db");
    }

    template <class S>
    S* Enter() {
        engine::Director::instance().replaceScene(S::scene());
        ticks(61);  // the scene takes touches a second after it opens
        return Running<S>();
    }
    template <class S>
    static S* Running() {
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<S*>(scene->children().front().get());
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    // Touch began in one tick, ended in the next, then a few ticks for what follows.
    static void tap(engine::Vec2 p) {
        auto& d = engine::Director::instance();
        d.queueTouch(engine::TouchPhase::Began, {p.x, H - p.y});
        ticks(1);
        d.queueTouch(engine::TouchPhase::Ended, {p.x, H - p.y});
        ticks(3);
    }
    static void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(centre(node));
    }
    static void back() {
        engine::Director::instance().queueBackKey();
        ticks(2);
    }
    // The centre of a node on screen, in layout points.
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Size s = node->contentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    static DataManager& data() { return *DataManager::get_instance(); }
    static ItemManager& items() { return *ItemManager::get_instance(); }
    static bool logged(const std::string& line) {
        return engine::EventLog::instance().contains(engine::EventKind::Log, line);
    }
    static size_t sounds(const std::string& file) {
        return engine::EventLog::instance().count(engine::EventKind::Sound, file);
    }
    static std::string textOf(const engine::Label* label) {
        return label != nullptr ? label->text() : std::string("<none>");
    }

    host::RecordingHost host_;
    std::filesystem::path folder_;
};

}  // namespace scenetest
