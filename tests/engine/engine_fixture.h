/*
 * Gives engine tests a known starting state and pictures of known size without any real image
 * files. Before a test the director and event log are emptied, a temporary folder is filled with
 * header-only PNGs and the texture cache is pointed at it; afterwards the director is reset, the
 * cache cleared and the folder deleted. In between, tests move the engine forward frame by frame
 * through ticks().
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

// A clean director and an asset folder holding a few tiny pictures of known sizes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        // The test's name is part of the path, so differently named tests do not write into or
        // delete each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-engine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        writePngHeader("box40x20.png", 40, 20);
        writePngHeader("frame_a.png", 10, 10);
        writePngHeader("frame_b.png", 12, 12);
        writePngHeader("frame_c.png", 14, 14);
        engine::TextureCache::instance().setAssetFolder(folder_.string());
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        std::filesystem::remove_all(folder_);
    }

    // The engine only reads a picture's size, so a signature and IHDR chunk are enough.
    void writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
        std::ofstream out(folder_ / name, std::ios::binary);
        const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        out.write(reinterpret_cast<const char*>(head), 16);
        // PNG stores both sizes high byte first, so a width of 40 is written as 0, 0, 0, 40. The
        // shifts give this order whatever the machine's own byte order is.
        unsigned char size[8] = {(unsigned char)(w >> 24), (unsigned char)(w >> 16), (unsigned char)(w >> 8),
                                 (unsigned char)w, (unsigned char)(h >> 24), (unsigned char)(h >> 16),
                                 (unsigned char)(h >> 8), (unsigned char)h};
        out.write(reinterpret_cast<const char*>(size), 8);
        const unsigned char rest[9] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(rest), 9);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }

    std::filesystem::path folder_;
};
