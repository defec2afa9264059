// A resized or full-screen window shows the whole design screen, scaled to fit with bars, and
// a click lands on the design point drawn under the pointer: buttons stay where they are seen.

#include <gmock/gmock.h>

#include <cmath>

#include "desktop_fixture.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/view_transform.h"
#include "platform/engine/layer.h"

namespace {

// Design points (origin bottom-left) a finger goes for: the hub's scan button, the battle's
// heal and pause buttons, and two corners.
constexpr engine::Vec2 kTargets[] = {{500, 200}, {55, 30}, {540, 295}, {1, 1}, {567, 319}};

struct Shape {
    const char* name;
    int windowW, windowH;  // window units
    int pixelW, pixelH;    // drawn pixels
};

constexpr Shape kShapes[] = {
    {"design size", 568, 320, 568, 320},
    {"twice", 1136, 640, 1136, 640},
    {"wide", 1000, 320, 1000, 320},
    {"tall", 568, 900, 568, 900},
    {"full HD full screen", 1920, 1080, 1920, 1080},
    {"laptop full screen", 1366, 768, 1366, 768},
    {"odd", 701, 503, 701, 503},
    {"high density", 1136, 640, 2272, 1280},
    {"small", 300, 200, 300, 200},
};

// Where the design point is drawn, in window units.
engine::Vec2 WindowPointOf(engine::Vec2 design, const desktop::ViewTransform& view,
                           const Shape& s) {
    const engine::Vec2 pixel = view.designToPixels().apply(design);
    return {pixel.x * float(s.windowW) / float(s.pixelW),
            pixel.y * float(s.windowH) / float(s.pixelH)};
}

TEST(Letterbox, EveryShapeShowsTheWholeScreenUnstretchedAndClicksLandWhereTheyAreSeen) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const auto view = desktop::ViewTransform::letterbox(s.pixelW, s.pixelH);
        int x = 0, y = 0, w = 0, h = 0;
        view.screenPixels(x, y, w, h);
        // The screen fits, touches one pair of sides and is centred between the bars.
        EXPECT_LE(x + w, s.pixelW + 1);
        EXPECT_LE(y + h, s.pixelH + 1);
        EXPECT_TRUE(std::abs(w - s.pixelW) <= 1 || std::abs(h - s.pixelH) <= 1);
        EXPECT_NEAR(x, s.pixelW - (x + w), 1.0);
        EXPECT_NEAR(y, s.pixelH - (y + h), 1.0);
        EXPECT_NEAR(float(w) / float(h), 568.0f / 320.0f, 0.02f) << "no stretching";
        for (engine::Vec2 target : kTargets) {
            SCOPED_TRACE(std::to_string(int(target.x)) + "," + std::to_string(int(target.y)));
            const engine::Vec2 at = WindowPointOf(target, view, s);
            const engine::Vec2 v =
                view.windowToView(at.x, at.y, s.windowW, s.windowH, s.pixelW, s.pixelH);
            EXPECT_NEAR(v.x, target.x, 1e-3);
            EXPECT_NEAR(engine::kDesignHeight - v.y, target.y, 1e-3);
        }
        // A click on a bar lies off the design screen, on no button.
        if (x > 1) {
            const engine::Vec2 v = view.windowToView(0.5f, float(s.windowH) / 2, s.windowW,
                                                     s.windowH, s.pixelW, s.pixelH);
            EXPECT_LT(v.x, 0);
        }
        if (y > 1) {
            const engine::Vec2 v = view.windowToView(float(s.windowW) / 2, 0.5f, s.windowW,
                                                     s.windowH, s.pixelW, s.pixelH);
            EXPECT_LT(v.y, 0);
        }
    }
}

// Notes where the game hears each touch, in design points (origin bottom-left).
class TouchSpots : public engine::Layer {
public:
    explicit TouchSpots(std::vector<engine::Vec2>& out) : out_(out) {
        setTouchEnabled(true);
        schedule("end", [this](float) {
            if (++ticks_ >= 3) engine::Director::instance().end();
        });
    }
    void onTouchEnded(const engine::Touch& t) override {
        out_.push_back({t.location.x, engine::kDesignHeight - t.location.y});
    }

private:
    std::vector<engine::Vec2>& out_;
    int ticks_ = 0;
};

class SpotsApp : public engine::Application {
public:
    std::vector<engine::Vec2> spots;
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(
            engine::Scene::withLayer(std::make_unique<TouchSpots>(spots)));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class LetterboxWindow : public DesktopTest {};

// The real window, resized and made full screen, with clicks where the targets are drawn.
TEST_F(LetterboxWindow, AResizedOrFullScreenWindowKeepsClicksOnTheirButtons) {
    struct Step {
        const char* name;
        int w, h;  // 0: full screen
    };
    const Step steps[] = {
        {"wide", 1000, 320}, {"tall", 568, 900}, {"odd", 701, 503}, {"full screen", 0, 0}};
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        engine::Director::instance().reset();
        if (step.w > 0) {
            SDL_SetWindowSize(window.handle(), step.w, step.h);
        } else {
            window.toggleFullScreen();
            ASSERT_TRUE(window.isFullScreen());
        }
        // Let the window take its new size before the clicks are placed.
        SDL_PumpEvents();
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window.handle(), &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(window.handle()), &pw, &ph);
        if (step.w > 0) {
            EXPECT_EQ(ww, step.w);
            EXPECT_EQ(wh, step.h);
        }
        const Shape shape{step.name, ww, wh, pw, ph};
        const auto view = desktop::ViewTransform::letterbox(pw, ph);
        for (engine::Vec2 target : kTargets) {
            const engine::Vec2 at = WindowPointOf(target, view, shape);
            for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = int(std::lround(at.x));
                e.button.y = int(std::lround(at.y));
                SDL_PushEvent(&e);
            }
        }
        SpotsApp app;
        EXPECT_EQ(window.run(app), 0);
        ASSERT_EQ(app.spots.size(), std::size(kTargets));
        // Clicks come in whole window units: within one unit's worth of design points.
        const float slack = float(pw) / float(ww) / view.pixelsPerPoint + 1e-3f;
        for (size_t i = 0; i < app.spots.size(); ++i) {
            EXPECT_NEAR(app.spots[i].x, kTargets[i].x, slack);
            EXPECT_NEAR(app.spots[i].y, kTargets[i].y, slack);
        }
    }
}

}  // namespace
