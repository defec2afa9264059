#include "platform/desktop/frame_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStatsTest, EachSecondGivesItsFramesTicksMeansAndLongest) {
    desktop::FrameStats stats;
    EXPECT_FALSE(stats.advance(10.0));  // the first second starts here
    stats.addTick(0.001);
    stats.addTick(0.003);
    stats.addDraw(0.002);
    stats.addDraw(0.004);
    stats.addDraw(0.009);
    EXPECT_FALSE(stats.advance(10.99));
    ASSERT_TRUE(stats.advance(11.0));
    const desktop::FrameStats::Second& s = stats.last();
    EXPECT_EQ(s.frames, 3);
    EXPECT_EQ(s.ticks, 2);
    EXPECT_DOUBLE_EQ(s.drawMs, 5.0);
    EXPECT_DOUBLE_EQ(s.drawMaxMs, 9.0);
    EXPECT_DOUBLE_EQ(s.tickMs, 2.0);
    EXPECT_DOUBLE_EQ(s.tickMaxMs, 3.0);
    EXPECT_EQ(desktop::FrameStats::logLine(s),
              "fps=3 ticks=2 draw_ms=5.00 draw_max_ms=9.00 tick_ms=2.000 tick_max_ms=3.000");

    // The next second starts empty, and a second with nothing drawn reads 0, not a division
    // by nothing.
    stats.addTick(0.002);
    ASSERT_TRUE(stats.advance(12.0));
    EXPECT_EQ(stats.last().frames, 0);
    EXPECT_EQ(stats.last().drawMs, 0);
    EXPECT_EQ(stats.last().drawMaxMs, 0);
    EXPECT_EQ(stats.last().ticks, 1);
}

TEST(FrameStatsTest, AStallClosesOneSecondAndStartsTheNextAfterIt) {
    desktop::FrameStats stats;
    stats.advance(0.0);
    stats.addDraw(0.001);
    ASSERT_TRUE(stats.advance(5.5));  // the window was dragged for five seconds
    EXPECT_EQ(stats.last().frames, 1);
    EXPECT_FALSE(stats.advance(6.4));  // no empty seconds to catch up: the next ends at 6.5
    EXPECT_TRUE(stats.advance(6.5));
}

}  // namespace
