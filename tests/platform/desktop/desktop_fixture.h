#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/software_canvas.h"
#include "platform/engine/bitmap_font.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/texture.h"

// A clean director and an empty asset folder the test fills with pictures it draws itself.
// SDL runs on its dummy drivers, so nothing here needs a display or a sound card.
class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    void SetUp() override {
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-desktop-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" +
                   info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "fonts");
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        engine::BitmapFont::clearCache();
    }

    void TearDown() override {
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        engine::BitmapFont::clearCache();
        std::filesystem::remove_all(folder_);
    }

    // A picture of w × h pixels whose colour at (x, y) (origin top-left) is paint(x, y).
    template <class Paint>
    void writePicture(const std::string& name, int w, int h, Paint paint) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = paint(x, y);
                auto* row = static_cast<Uint32*>(
                    static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
                row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        std::filesystem::create_directories((folder_ / name).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (folder_ / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    void writeSolid(const std::string& name, int w, int h, SDL_Color c) {
        writePicture(name, w, h, [c](int, int) { return c; });
    }

    // The scene every test draws into, already running.
    engine::Scene* runScene() {
        engine::Director::instance().runWithScene(engine::Scene::create());
        return engine::Director::instance().runningScene();
    }

    std::filesystem::path folder_;
};

inline std::string describe(SDL_Color c) {
    // Streamed rather than concatenated: GCC 12 at -O3 reports a false overlap in
    // "(" + std::string, and the CI build treats warnings as errors.
    std::ostringstream out;
    out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
    return out.str();
}

// Colours compare channel by channel within a small tolerance for blending's rounding.
inline ::testing::AssertionResult colourIs(SDL_Color got, SDL_Color want, int tolerance = 2) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(got) << ", want " << describe(want);
}

// The canvas pixel under design point (x, y) (origin bottom-left) at a canvas scale.
inline SDL_Color atDesign(const desktop::SoftwareCanvas& canvas, float x, float y, int scale) {
    return canvas.pixel(int(x * float(scale)), int((engine::kDesignHeight - y) * float(scale)));
}

inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kWhiteColour{255, 255, 255, 255};
