/*
 * Gives the engine tests a known start: an empty director, a cleared event log and a temporary
 * asset folder with four small pictures. Time moves when a test calls ticks, so results do not
 * depend on the clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/texture.h"
#include "support/picture_folder.h"

// A clean director and an asset folder holding a few tiny pictures of known sizes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is one shared instance, so whatever an earlier test left running has to go
        // first.
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        folder_ = testsupport::makeTestFolder("gw-engine");
        writePngHeader("box40x20.png", 40, 20);
        writePngHeader("frame_a.png", 10, 10);
        writePngHeader("frame_b.png", 12, 12);
        writePngHeader("frame_c.png", 14, 14);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
    }
    void TearDown() override {
        // The scenes go before the texture cache is cleared and the folder deleted, as their
        // sprites may still hold textures.
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        std::filesystem::remove_all(folder_);
    }

    void writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
        testsupport::writePngHeader(folder_ / name, w, h);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }

    std::filesystem::path folder_;
};
