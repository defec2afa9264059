// Frames painted straight into pixels against the same frames drawn by SDL's software
// renderer, the way every frame was drawn before. Upright pictures must come out within 2 per
// channel everywhere (SDL's unscaled blend divides by 256 where its scaled one and ours
// divide by 255). A turned or mirrored picture is sampled at pixel centres where SDL turns a
// copy of it with whole-pixel corners, so its texels may land up to two pixels from where the
// renderer put them (and fade with a little other rounding): every pixel that differs must
// show, within 12 per channel, what the renderer drew at most two pixels away.
#include "platform/desktop/pixel_painter.h"

#include <cmath>
#include <functional>
#include <string>

#include "desktop_fixture.h"
#include "platform/desktop/scene_drawer.h"
#include "platform/desktop/view_transform.h"
#include "platform/engine/sprite.h"

namespace {

constexpr int kTolerance = 2;
// Turned pictures: how far a pixel may be from its match, and how far its colour.
constexpr int kShift = 2;
constexpr int kTurnedTolerance = 12;

struct Frame {
    SDL_Surface* surface = nullptr;
    explicit Frame(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    }
    ~Frame() { SDL_FreeSurface(surface); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

int channelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

class PixelPainterTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // Every texel its own colour, a clear border, a column of half-transparent texels.
        writePicture("pattern.png", 24, 16, [](int x, int y) {
            Uint8 alpha = (x < 2 || y < 1) ? 0 : (x % 5 == 0 ? 128 : 255);
            return SDL_Color{Uint8(40 + x * 9), Uint8(30 + y * 13), Uint8(200 - x * 5), alpha};
        });
        writeSolid("backdrop.png", 568, 320, SDL_Color{90, 140, 60, 255});
        scene_ = runScene();
        auto* backdrop = scene_->addChild(engine::Sprite::create("backdrop.png"), -1);
        backdrop->setAnchorPoint(0, 0);
    }

    // The scene drawn both ways into frames of w × h pixels under `view`.
    void drawBothWays(const desktop::ViewTransform& view, int w, int h) {
        before_ = std::make_unique<Frame>(w, h);
        after_ = std::make_unique<Frame>(w, h);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(before_->surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            desktop::SceneDrawer old(renderer);
            old.draw(*scene_, view);
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
        desktop::SceneDrawer painter(after_->surface);
        painter.draw(*scene_, view);
    }

    engine::Scene* scene_ = nullptr;
    std::unique_ptr<Frame> before_, after_;
};

struct Case {
    const char* name;
    std::function<void(engine::Sprite&)> setUp;
    bool turned;  // drawn by the renderer through its turned copy (mirrors too)
};

TEST_F(PixelPainterTest, FramesMatchTheRendererWithinTheStatedTolerance) {
    const Case cases[] = {
        {"as it is", [](engine::Sprite&) {}, false},
        {"scaled up", [](engine::Sprite& s) { s.setScale(2.5f); }, false},
        {"scaled unevenly", [](engine::Sprite& s) { s.setScale(3.0f, 1.5f); }, false},
        {"scaled down", [](engine::Sprite& s) { s.setScale(0.6f); }, false},
        {"tinted",
         [](engine::Sprite& s) {
             s.setColor({255, 120, 60});
         },
         false},
        {"faded", [](engine::Sprite& s) { s.setOpacity(100); }, false},
        {"added", [](engine::Sprite& s) { s.setBlendMode(engine::BlendMode::Additive); }, false},
        {"added, tinted and faded",
         [](engine::Sprite& s) {
             s.setBlendMode(engine::BlendMode::Additive);
             s.setColor({120, 255, 200});
             s.setOpacity(180);
         },
         false},
        {"mirrored", [](engine::Sprite& s) { s.setFlipX(true); }, true},
        {"upside down", [](engine::Sprite& s) { s.setFlipY(true); }, true},
        {"part of the picture",
         [](engine::Sprite& s) {
             s.setTextureRect({{3, 2}, {12, 9}});
         },
         false},
        {"across the screen's edge", [](engine::Sprite& s) { s.setPosition(-4, 318); }, false},
        {"turned a little", [](engine::Sprite& s) { s.setRotation(30); }, true},
        {"turned a quarter", [](engine::Sprite& s) { s.setRotation(90); }, true},
        {"turned, mirrored and faded",
         [](engine::Sprite& s) {
             s.setRotation(200);
             s.setFlipX(true);
             s.setOpacity(150);
         },
         true},
        {"turned and scaled",
         [](engine::Sprite& s) {
             s.setRotation(-45);
             s.setScale(1.75f);
         },
         true},
    };
    struct View {
        const char* name;
        desktop::ViewTransform view;
        int w, h;
    };
    const View views[] = {
        {"scale 1", desktop::ViewTransform::forScale(1), 568, 320},
        {"scale 2", desktop::ViewTransform::forScale(2), 1136, 640},
        {"a resized window", desktop::ViewTransform::letterbox(1000, 700), 1000, 700},
    };
    for (const Case& c : cases) {
        for (const View& v : views) {
            SCOPED_TRACE(std::string(c.name) + " at " + v.name);
            auto* sprite = scene_->addChild(engine::Sprite::create("pattern.png"));
            sprite->setPosition(200.3f, 150.6f);
            sprite->setScale(4);
            c.setUp(*sprite);
            drawBothWays(v.view, v.w, v.h);
            int differing = 0;
            int worst = 0;
            for (int y = 0; y < v.h; ++y)
                for (int x = 0; x < v.w; ++x) {
                    int d = channelDistance(before_->at(x, y), after_->at(x, y));
                    worst = std::max(worst, d);
                    if (d > kTolerance) ++differing;
                }
            if (!c.turned) {
                EXPECT_LE(worst, kTolerance);
            } else {
                // A differing pixel shows what the renderer drew at most two pixels away.
                int unexplained = 0;
                for (int y = 0; y < v.h; ++y)
                    for (int x = 0; x < v.w; ++x) {
                        uint32_t got = after_->at(x, y);
                        if (channelDistance(before_->at(x, y), got) <= kTolerance) continue;
                        bool shifted = false;
                        for (int dy = -kShift; dy <= kShift && !shifted; ++dy)
                            for (int dx = -kShift; dx <= kShift && !shifted; ++dx) {
                                int nx = x + dx, ny = y + dy;
                                shifted =
                                    nx >= 0 && ny >= 0 && nx < v.w && ny < v.h &&
                                    channelDistance(before_->at(nx, ny), got) <= kTurnedTolerance;
                            }
                        if (!shifted) ++unexplained;
                    }
                EXPECT_EQ(unexplained, 0) << differing << " pixels differ, worst " << worst;
            }
            sprite->removeFromParent();
        }
    }
}

}  // namespace
