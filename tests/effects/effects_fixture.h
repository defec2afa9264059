#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "effects/effect_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/texture.h"
#include "state/game_state.h"
#include "support/picture_folder.h"

// A clean director running an empty battle-like scene, an asset folder holding every effect
// picture (headers only: the headless engine reads nothing else), a fresh effect manager,
// fixed random draws and battle speed 1. Each tick runs the way the battle drives effects:
// actions advance, then UpdateCheck and DestoryCheck run in the scene's per-frame callback.
class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        engine::TextureCache::instance().clear();
        ResetGameState();
        srand48(7);
        folder_ = testsupport::makeTestFolder("gw-effects");
        for (const std::string& name : effectPictures()) writePngHeader(name, 20, 10);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        scene_->schedule("effects", [this](float) {
            manager()->UpdateCheck();
            manager()->DestoryCheck(scene_);
        });
    }
    void TearDown() override {
        CEffectManager::releaseinstance();
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        ResetGameState();
        std::filesystem::remove_all(folder_);
    }

    static CEffectManager* manager() { return CEffectManager::get_instance(); }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    // Ticks until `effect` reports itself finished; returns the number of ticks, or -1 after
    // `limit` ticks. Only for effects the test owns: the list deletes finished ones.
    template <class E>
    static int ticksUntilFinished(E* effect, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            ticks(1);
            if (effect->isDestroyEffect()) return i;
        }
        return -1;
    }

    static std::vector<std::string> effectPictures() {
        std::vector<std::string> names;
        for (const char* stem : {"swordfx", "spearfx", "bitefx", "clawfx", "hitfx"})
            for (int k = 1; k <= 8; ++k) names.push_back(stem + std::to_string(k) + ".png");
        for (const char* stem : {"healfx_", "stunfx_", "firefx_", "poisonfx_"})
            for (int i = 1; i <= 4; ++i) names.push_back(stem + std::to_string(i) + ".png");
        for (const char* stem : {"swordattack", "magicattack"})
            for (int a = 1; a <= 5; ++a)
                for (int i = 1; i <= 4; ++i)
                    names.push_back(stem + std::to_string(a) + "_" + std::to_string(i) + ".png");
        for (const char* name :
             {"freezefx.png", "disguardfx.png", "disattackfx.png", "criticalfx.png", "blockfx.png",
              "dustfx.png", "accelfx.png", "bowattack.png", "bowattack1.png", "bowattack2.png",
              "explosionfx1.png", "explosionfx2.png"})
            names.push_back(name);
        return names;
    }

    void writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
        testsupport::writePngHeader(folder_ / name, w, h);
    }

    void removePicture(const std::string& name) {
        engine::TextureCache::instance().release(name);
        std::filesystem::remove(folder_ / name);
    }

    std::filesystem::path folder_;
    engine::Scene* scene_ = nullptr;
};
