/*
 * Gives interface tests a known starting state in an engine whose director, event log, texture
 * cache and language are shared by the whole process. SetUp clears those, points the texture cache
 * at a temporary folder and starts an empty scene; tests then add nodes to scene_ and advance time
 * with ticks. TearDown releases the animation manager and deletes the folder, so nothing carries
 * over to the next test.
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
#include "support/picture_folder.h"
#include "ui/animation_manager.h"

// A clean director running an empty scene, English, and an asset folder with one picture
// (a header only: the headless engine reads nothing else) of 40 × 20.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        engine::TextureCache::instance().clear();
        engine::setLanguage(engine::Language::English);
        folder_ = testsupport::makeTestFolder("gw-widgets");
        writePngHeader("button.png", 40, 20);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        auto scene = engine::Scene::create();
        // Taken before the move: the director owns the scene, and this pointer is valid only while
        // that scene lives.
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
        testsupport::writePngHeader(folder_ / name, w, h);
    }

    std::filesystem::path folder_;
    engine::Scene* scene_ = nullptr;
};
