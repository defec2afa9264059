/*
 * Gives each widget test an engine in a known state, with an empty running scene and a temporary
 * asset folder of its own. SetUp clears the director, the log and the texture cache before it
 * fills them, and TearDown resets the engine and removes the folder, so that one test does not
 * lean on another. Tests add pictures with writePngHeader and move time on with ticks.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "shell/animation_manager.h"

// A clean director running an empty scene, English, and an asset folder with one picture
// (a header only: the headless engine reads nothing else) of 40 × 20.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        engine::TextureCache::instance().clear();
        engine::setLanguage(engine::Language::English);
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-widgets-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        writePngHeader("button.png", 40, 20);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        auto scene = engine::Scene::create();
        // Taken before the move, which hands the scene to the director. scene_ is a borrowed
        // pointer, good only while that scene lives.
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
    }
    void TearDown() override {
        AnimationManager::releaseinstance();
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        std::filesystem::remove_all(folder_);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }

    void writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
        std::ofstream out(folder_ / name, std::ios::binary);
        const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D', 'R'};
        out.write(reinterpret_cast<const char*>(head), 16);
        // Width and height follow the chunk name with the high byte first, as PNG stores them: 300
        // becomes 0, 0, 1, 44.
        const unsigned char size[8] = {
            (unsigned char)(w >> 24), (unsigned char)(w >> 16), (unsigned char)(w >> 8), (unsigned char)w,
            (unsigned char)(h >> 24), (unsigned char)(h >> 16), (unsigned char)(h >> 8), (unsigned char)h};
        out.write(reinterpret_cast<const char*>(size), 8);
        const unsigned char rest[9] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(rest), 9);
    }

    std::filesystem::path folder_;
    engine::Scene* scene_ = nullptr;
};
