#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "content/chapters.h"
#include "content/monsters.h"
#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/process_state.h"
#include "support/picture_folder.h"
#include "ui/image_loading.h"

namespace encountertest {

// 2024-01-01 12:00 UTC: January 1 in every time zone within twelve hours of UTC.
inline constexpr int64_t kNewYearNoon = 1'704'110'400;
// 2024-07-15 12:00 UTC.
inline constexpr int64_t kMidJulyNoon = 1'721'044'800;

// Every test starts from program start: fresh globals and managers, an empty in-memory save,
// English, a fixed clock, a known random sequence and a running scene whose asset folder
// holds every monster picture (headers only: the headless engine reads nothing else).
class EncounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcess();
        engine::setLanguage(engine::Language::English);
        engine::WallClock::instance().setFixed(kMidJulyNoon);
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        engine::TextureCache::instance().clear();
        srand48(11);
        folder_ = testsupport::makeTestFolder("gw-encounters");
        for (int g = 1; g <= 10; ++g)
            for (int n = 1; n <= 9; ++n)
                for (int f = 1; f <= 4; ++f)
                    WritePicture("mob" + std::to_string(g) + "_" + std::to_string(n) + "_" +
                                 std::to_string(f) + ".png");
        for (const char* name : {"mark_boss.png", "bossfx1_1.png", "bossfx2_1.png"})
            WritePicture(name);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
    }

    void TearDown() override {
        ResetProcess();
        engine::TextureCache::instance().clear();
        std::filesystem::remove_all(folder_);
    }

    static MonsterManager& monsters() { return *MonsterManager::get_instance(); }
    static DataManager& data() { return *DataManager::get_instance(); }
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }

    void WritePicture(const std::string& name, uint32_t w = 24, uint32_t h = 24) {
        testsupport::writePngHeader(folder_ / name, w, h);
    }

    std::filesystem::path folder_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace encountertest
