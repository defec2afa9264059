// The window draws a frame only when something the player sees changed, while the game
// keeps ticking; with its statistics on it logs the frame figures once a second.
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/painted_frame.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"

namespace {

// Runs `atTick` on every tick with the tick's number, and ends the game after `ticks`.
class ScriptedLayer : public engine::Layer {
public:
    ScriptedLayer(int ticks, std::function<void(int, engine::Layer&)> atTick) {
        schedule("script", [this, ticks, atTick](float) {
            ++tick_;
            atTick(tick_, *this);
            if (tick_ >= ticks) engine::Director::instance().end();
        });
    }

private:
    int tick_ = 0;
};

class ScriptedApp : public engine::Application {
public:
    ScriptedApp(int ticks, std::function<void(int, engine::Layer&)> atTick)
        : ticks_(ticks), atTick_(std::move(atTick)) {}
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(
            engine::Scene::withLayer(std::make_unique<ScriptedLayer>(ticks_, atTick_)));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    int ticks_;
    std::function<void(int, engine::Layer&)> atTick_;
};

class WindowFramesTest : public DesktopTest {};

TEST_F(WindowFramesTest, AFrameIsDrawnOnlyWhenSomethingOnScreenChanged) {
    writeSolid("dot.png", 4, 4, kRed);
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    std::map<int, long> drawnBy;  // frames drawn when each tick began
    engine::Sprite* dot = nullptr;
    ScriptedApp app(40, [&](int tick, engine::Layer& layer) {
        drawnBy[tick] = window.framesDrawn();
        if (tick == 1) dot = layer.addChild(engine::Sprite::create("dot.png"));
        if (tick == 20) dot->setPositionX(30);  // moved once
        if (tick == 30) dot->setTag(7);         // a change no one sees
    });
    EXPECT_EQ(window.run(app), 0);
    EXPECT_EQ(engine::Director::instance().tickCount(), 40) << "the game ticks on";
    // From the second tick to the twentieth nothing moved: not one frame more.
    EXPECT_GE(drawnBy[2], 1);
    EXPECT_EQ(drawnBy[20], drawnBy[2]);
    // The move is drawn once, and then nothing again.
    EXPECT_EQ(drawnBy[21], drawnBy[20] + 1);
    EXPECT_EQ(drawnBy[40], drawnBy[21]);
}

TEST_F(WindowFramesTest, ASoftwareRendererShowsTheSceneAtTheWindowsScale) {
    writeSolid("dot.png", 10, 10, kRed);
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(2, error)) << error;
    SDL_Renderer* renderer = SDL_GetRenderer(window.handle());
    ASSERT_NE(renderer, nullptr);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    ASSERT_TRUE(desktop::rendererDrawsInSoftware(info)) << info.name;
    auto colourAt = [&](int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return SDL_Color{Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), 255};
    };
    SDL_Color inside{}, beside{}, corner{};
    ScriptedApp app(6, [&](int tick, engine::Layer& layer) {
        if (tick == 1) layer.addChild(engine::Sprite::create("dot.png"))->setPosition(100, 100);
        if (tick == 5) {
            // The dot covers design points 95-105 both ways: pixels 190-209 across, 430-449
            // down.
            inside = colourAt(209, 430);
            beside = colourAt(211, 440);
            corner = colourAt(2, 2);
        }
    });
    EXPECT_EQ(window.run(app), 0);
    EXPECT_TRUE(colourIs(inside, kRed));
    EXPECT_TRUE(colourIs(beside, kBlack));
    EXPECT_TRUE(colourIs(corner, kBlack));
}

TEST_F(WindowFramesTest, StatisticsLogTheFrameFiguresOnceASecond) {
    const std::regex line(
        "fps=\\d+ ticks=\\d+ draw_ms=[0-9.]+ draw_max_ms=[0-9.]+ tick_ms=[0-9.]+ "
        "tick_max_ms=[0-9.]+");
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        engine::Director::instance().reset();
        engine::EventLog::instance().clear();
        desktop::DesktopWindow window;
        std::string error;
        ASSERT_TRUE(window.open(1, error)) << error;
        window.setStatsShown(shown);
        // 80 ticks take 1.33 s of real time: one second closes.
        ScriptedApp app(80, [](int, engine::Layer&) {});
        EXPECT_EQ(window.run(app), 0);
        std::vector<std::string> frames;
        for (const engine::Event& e : engine::EventLog::instance().events())
            if (e.kind == engine::EventKind::Frame) frames.push_back(e.text);
        if (!shown) {
            EXPECT_TRUE(frames.empty());
            continue;
        }
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_TRUE(std::regex_match(frames[0], line)) << frames[0];
        EXPECT_THAT(frames[0], ::testing::Not(::testing::HasSubstr("ticks=0 ")))
            << "the game ticked in that second";
    }
}

}  // namespace
