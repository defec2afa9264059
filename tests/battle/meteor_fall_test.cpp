// A meteor's life without a screen: its fall by battle ticks, its landing, and its blast by
// the seconds of the frames.
#include "battle/meteor_fall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;

struct FallCase {
    float top;
    int landsOnTick;
    float landedY;
};

TEST(MeteorFall, FallsFifteenATickAndLandsOnTheFirstTickBelowTheGround) {
    const std::vector<FallCase> cases = {
        {420, 25, 45},  // from above a 320-high screen
        {75, 2, 45},    // 60 is not below the ground yet
        {74, 1, 59},
        {60.5f, 1, 45.5f},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.top);
        MeteorFall m;
        m.Drop(123, c.top);
        ASSERT_TRUE(m.down());
        int landed = 0;
        for (int tick = 1; tick <= 100 && landed == 0; ++tick) {
            EXPECT_FALSE(m.Pass(kFrame)) << "no blast before it lands";
            if (m.Fall()) landed = tick;
        }
        EXPECT_EQ(landed, c.landsOnTick);
        EXPECT_FLOAT_EQ(m.y(), c.landedY);
        EXPECT_EQ(m.x(), 123);
        EXPECT_TRUE(m.blasting());
    }
}

TEST(MeteorFall, ItsBlastLastsSixtyFramesWhileItSinksUnseenAndLandsOnlyOnce) {
    MeteorFall m;
    m.Drop(50, 74);
    ASSERT_TRUE(m.Fall());
    for (int frame = 1; frame < 60; ++frame) {
        ASSERT_FALSE(m.Pass(kFrame)) << "frame " << frame;
        EXPECT_FALSE(m.Fall()) << "it does not land twice";
        EXPECT_TRUE(m.down());
    }
    EXPECT_FLOAT_EQ(m.y(), 59 - 15 * 59);
    EXPECT_TRUE(m.Pass(kFrame));
    EXPECT_FALSE(m.down());
    EXPECT_FALSE(m.Pass(kFrame));
    EXPECT_FALSE(m.Fall());
}

TEST(MeteorFall, ANewDropOrAClearStartsItsLifeAgain) {
    MeteorFall m;
    EXPECT_FALSE(m.down());
    EXPECT_FALSE(m.Fall());
    m.Drop(10, 74);
    ASSERT_TRUE(m.Fall());
    for (int frame = 0; frame < 30; ++frame) m.Pass(kFrame);
    m.Drop(20, 74);  // the half-spent blast does not carry over
    EXPECT_FALSE(m.blasting());
    ASSERT_TRUE(m.Fall());
    for (int frame = 1; frame < 60; ++frame) ASSERT_FALSE(m.Pass(kFrame));
    m.Clear();
    EXPECT_FALSE(m.down());
    EXPECT_FALSE(m.Pass(kFrame));
}

}  // namespace
