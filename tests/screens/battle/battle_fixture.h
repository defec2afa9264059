#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "app/screen_registry.h"
#include "economy/item_manager.h"
#include "effects/effect_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/store/current_store.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "screens/battle/battle_simulation.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/process_state.h"
#include "state/shortest_text.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace battletest {

// 2024-07-15 12:00 UTC.
inline constexpr int64_t kMidJulyNoon = 1'721'044'800;
// Slime (melee, kind 6), Seaslime (ice magic, kind 12) and Bloodslime (healer, kind 5), all
// at level 1 on a new game.
inline constexpr int64_t kSlimes = 8801234567890;
// The intro zoom takes half a second; the fight's tick runs from then on.
inline constexpr int kIntroTicks = 31;

// Fights on the generated assets (the build makes them; CTest names their folder), on a
// fresh in-memory new game, in English, at a fixed clock.
class BattleTest : public ::testing::Test {
public:
    void SetUp() override {
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated assets";
        engine::TextureCache::instance().setAssetFolder(assets);
        engine::setLanguage(engine::Language::English);
        RegisterScreens();  // a won battle leaves for the hub
        setup.request.barcode = kSlimes;
        setup.clock = kMidJulyNoon;
        setup.passing_pictures = true;  // the screen as a player sees it
    }

    void TearDown() override {
        sim_.reset();
        ResetProcess();
    }

    // Builds the battle of `setup` with `seed` and runs the intro; the tick runs afterwards.
    BattleScene& Start(long seed = 1, int intro = kIntroTicks) {
        sim_ = std::make_unique<BattleSimulation>(setup);
        sim_->Start(seed);
        Ticks(intro);
        return scene();
    }

    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    // Ticks until `done` holds, at most `limit` ticks; true when it held.
    template <class F>
    static bool TickUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine::Director::instance().tick();
        }
        return done();
    }

    static BattleScene& scene() {
        BattleScene* s = BattleScene::running();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static MonsterManager& monsters() { return *MonsterManager::get_instance(); }
    static CharacterManager& party() { return *CharacterManager::get_instance(); }
    static MonsterSlot& slot(int k) { return monsters().monsters[k]; }
    static FighterRecord& fighter(int b) { return party().fighters[b]; }
    static BattleInterface& hud() { return *BattleInterface::instance(); }

    // The combat log lines recorded so far that start with `prefix`.
    static std::vector<std::string> Lines(const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const engine::Event& e : engine::EventLog::instance().events())
            if (e.kind == engine::EventKind::Battle && e.text.rfind(prefix, 0) == 0)
                out.push_back(e.text);
        return out;
    }
    static size_t Sounds(const std::string& file) {
        return engine::EventLog::instance().count(engine::EventKind::Sound, file);
    }

    // Keeps an actor from dying or moving off for the length of a scripted test.
    static void Sturdy(FightingValues& v, float hp = 1e6f) { v.hp = v.hp_max = hp; }

    // A touch at a design point (origin bottom-left), delivered in the next tick.
    static void Tap(engine::Vec2 p) {
        auto& d = engine::Director::instance();
        d.queueTouch(engine::TouchPhase::Began, {p.x, engine::kDesignHeight - p.y});
        d.tick();
        d.queueTouch(engine::TouchPhase::Ended, {p.x, engine::kDesignHeight - p.y});
        d.tick();
    }
    static void Back() {
        engine::Director::instance().queueBackKey();
        engine::Director::instance().tick();
    }

    SimulationSetup setup;

private:
    std::unique_ptr<BattleSimulation> sim_;
};

}  // namespace battletest
