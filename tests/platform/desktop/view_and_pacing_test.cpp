/*
 * Checks two pieces of arithmetic that need no window: fitting the 568 by 320 screen into a window
 * of another shape, and turning uneven frame times into whole game ticks. Both tests run tables of
 * cases, with SCOPED_TRACE naming the case that failed. The pacer carries leftover time from one
 * call to the next, so the order of steps within a case matters.
 */
#include <gtest/gtest.h>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/view_transform.h"

namespace {

TEST(ViewTransform, LetterboxCentresTheScreenAndMapsPixelsToViewPoints) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    // The scale is the smaller of width / 568 and height / 320, and the spare pixels are halved.
    // For 1136 by 840 that is min(2, 2.625) = 2, leaving 840 - 640 = 200 pixels, so 100 above and
    // 100 below.
    const Case cases[] = {
        {1136, 640, 2, 0, 0},    // the window as opened at scale 2
        {1136, 840, 2, 0, 100},  // taller: bars above and below
        {1536, 640, 2, 200, 0},  // wider: bars left and right
        {852, 480, 1.5f, 0, 0},  // a fractional fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto view = desktop::ViewTransform::letterbox(c.width, c.height);
        EXPECT_FLOAT_EQ(view.pixelsPerPoint, c.scale);
        EXPECT_FLOAT_EQ(view.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(view.offsetY, c.offsetY);
        // The screen's top-left and bottom-right corners.
        engine::Vec2 topLeft = view.pixelsToView(c.offsetX, c.offsetY);
        EXPECT_NEAR(topLeft.x, 0, 1e-4);
        EXPECT_NEAR(topLeft.y, 0, 1e-4);
        engine::Vec2 bottomRight =
            view.pixelsToView(c.offsetX + 568 * c.scale, c.offsetY + 320 * c.scale);
        EXPECT_NEAR(bottomRight.x, 568, 1e-3);
        EXPECT_NEAR(bottomRight.y, 320, 1e-3);
        // Design space has y up: its origin is the screen's bottom-left pixel corner.
        engine::Vec2 origin = view.designToPixels().apply({0, 0});
        EXPECT_NEAR(origin.x, c.offsetX, 1e-3);
        EXPECT_NEAR(origin.y, c.offsetY + 320 * c.scale, 1e-3);
    }
}

TEST(FramePacer, SpendsGatheredTimeInWholeTicksAndCapsCatchUp) {
    const double tick = 1.0 / 60;
    struct Step {
        double elapsed;
        int ticks;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"one tick per display frame", {{tick, 1}, {tick, 1}, {tick, 1}}},
        {"a fast display gathers half ticks", {{tick / 2, 0}, {tick / 2, 1}, {tick / 2, 0}}},
        {"a slow frame runs the ticks it owes", {{2.5 * tick, 2}, {0.5 * tick, 1}}},
        {"a stall makes up at most a quarter second", {{10.0, 15}, {tick, 1}}},
        {"a clock that went back runs nothing", {{-1.0, 0}, {tick, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pacer per case, so no leftover time leaks into the next one. Within a case it
        // does carry over: 2.5 ticks run 2 and keep a half, which the next half completes.
        desktop::FramePacer pacer(tick);
        for (const Step& s : c.steps) EXPECT_EQ(pacer.advance(s.elapsed), s.ticks);
    }
}

TEST(FramePacer, ResetForgetsTimeGatheredInTheBackground) {
    desktop::FramePacer pacer(1.0 / 60);
    EXPECT_EQ(pacer.advance(0.9 / 60), 0);
    pacer.reset();
    // Without the reset, 0.9 + 0.5 = 1.4 ticks would have run one. Now just the half tick counts,
    // and half a tick is still to come.
    EXPECT_EQ(pacer.advance(0.5 / 60), 0);
    EXPECT_NEAR(pacer.untilNextTick(), 0.5 / 60, 1e-9);
}

}  // namespace
