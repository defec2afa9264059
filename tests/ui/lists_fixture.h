#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/host/recording_host.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"

namespace liststest {

inline constexpr int64_t kNow = 1'700'000'000;

// A new game loaded as at start (the five starting items equipped), English, a fixed clock,
// the generated pictures at their real sizes, and an empty layer to build rows and popups
// on.
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        testsupport::startFreshGame(&host_, kNow);
        engine::TextureCache::instance().setAssetFolder(assets);
        LoadSavedGameAtStart();
        auto scene = engine::Scene::create();
        layer_ = scene->addChild(std::make_unique<engine::Layer>());
        engine::Director::instance().runWithScene(std::move(scene));
    }
    void TearDown() override { testsupport::endFreshGame(); }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    static DataManager* data() { return DataManager::get_instance(); }
    static ItemManager* items() { return ItemManager::get_instance(); }

    // Puts an item into the first free inventory record and returns its position.
    static int give(int kind, int row, int property = 0, int enhance = 0) {
        items()->Total_ItemCount(0);
        const int at = items()->item_count;
        EXPECT_TRUE(items()->ItemGet(kind, row, property));
        itemi_info[at].enhance = enhance;
        data()->WISave(at);
        return at;
    }

    static std::string textureOf(const engine::Sprite* s) {
        return s != nullptr && s->texture() ? s->texture()->name() : "";
    }
    static std::string textOf(const engine::Label* l) {
        return l != nullptr ? l->text() : "<none>";
    }

    host::RecordingHost host_;
    engine::Layer* layer_ = nullptr;
};

}  // namespace liststest
