#include "battle/shot_flight.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// Shots fly on plain data, with no picture and no screen.

namespace {

// Exposes the turn and size a picture would show.
struct Watched : ShotFlight {
    float rotation() const { return rotation_; }
    float scale() const { return scale_; }
};

}  // namespace

TEST(ShotFlight, ALiveShotFliesStraightAndSwapsFramesEverySevenTicks) {
    struct Case {
        int kind;
        bool right;
        float gs, bs;
        float dx;  // one tick's step along x
    };
    // An arrow flies 12 a tick, anything else 9, times both speeds; the monsters' go left.
    const std::vector<Case> cases = {
        {2, true, 1, 1, 12}, {3, true, 1, 2, 18}, {2, false, 2, 1, -24}, {11, false, 1, 3, -27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Watched s;
        s.Launch({100, 80}, 1, true, 0, false, c.kind);
        std::vector<int> swaps;
        for (int t = 1; t <= 15; ++t)
            if (c.right ? s.FlyRight(c.gs, c.bs) : s.FlyLeft(c.gs, c.bs)) swaps.push_back(t);
        EXPECT_EQ(swaps, (std::vector<int>{7, 14}));
        EXPECT_FLOAT_EQ(s.x(), 100 + 15 * c.dx);
        EXPECT_FLOAT_EQ(s.y(), 80);
        EXPECT_EQ(s.opacity(), 255);
        EXPECT_EQ(s.frame_counter, 15);
    }
}

TEST(ShotFlight, AThrownAxeTurnsOnEveryFrameSwap) {
    Watched party, monster;
    party.Launch({0, 0}, 0, true, 0, false, 7);
    monster.Launch({500, 0}, 0, true, 0, false, 7);
    for (int t = 1; t <= 14; ++t) {
        party.FlyRight(1, 2);
        monster.FlyLeft(1, 2);
        if (t == 6) {
            EXPECT_EQ(party.rotation(), 0);
        }
    }
    EXPECT_EQ(party.rotation(), -15.0f * 14 * 2);  // the party's turn counts the battle speed
    EXPECT_EQ(monster.rotation(), -15.0f * 14);
}

// A deflected shot (either side's) tumbles back up, falls, and leaves below the screen; a
// shot that is neither live nor deflected stays where it is.
TEST(ShotFlight, ADeflectedShotTumblesAndFallsOutOfTheScreen) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        Watched s;
        s.Launch({300, 100}, 0, true, 0, false, 2);
        s.Deflect({right ? -1.5f : 1.5f, 24});
        s.FlyRight(1, 1);
        EXPECT_FLOAT_EQ(s.velocity.y, 23);
        EXPECT_FLOAT_EQ(s.x(), right ? 298.5f : 301.5f);
        EXPECT_FLOAT_EQ(s.y(), 102.3f);
        EXPECT_EQ(s.rotation(), 20);
        EXPECT_EQ(s.frame_counter, 0) << "a tumbling shot swaps no frames";
        int t = 1;
        while (!(right ? s.OffScreenLeft() : s.OffScreenRight(568)) && t < 1000) {
            right ? s.FlyRight(1, 1) : s.FlyLeft(1, 1);
            ++t;
        }
        EXPECT_LT(s.y(), -100);
        EXPECT_LT(t, 1000);
    }
    Watched dead;
    dead.Launch({50, 50}, 0, false, 0, false, 2);
    EXPECT_FALSE(dead.FlyRight(1, 1));
    EXPECT_FALSE(dead.FlyLeft(1, 1));
    EXPECT_EQ(dead.position, (engine::Vec2{50, 50}));
}

// A breath particle takes its turn and drift from the game's random numbers at launch, then
// spreads out, grows and fades (its opacity wraps as a byte after 85 ticks).
TEST(ShotFlight, ABreathParticleDrawsItsTurnAndDriftThenGrowsAndFades) {
    for (int variant : {0, 4, 7}) {
        SCOPED_TRACE(variant);
        srand48(99);
        const long turn = lrand48() % 360;
        const long drift = variant == 4 ? lrand48() % 10 - 5 : lrand48() % 20 - 10;
        const long next = lrand48();
        srand48(99);
        Watched s;
        s.Launch({400, 150}, 0, true, variant, true, 14);
        EXPECT_EQ(lrand48(), next) << "exactly two draws";
        EXPECT_EQ(s.rotation(), static_cast<float>(turn));
        EXPECT_EQ(s.velocity, (engine::Vec2{12, static_cast<float>(drift)}));
        EXPECT_EQ(s.scale(), 0.5f);
        s.FlyLeft(1, 1);
        s.FlyLeft(1, 1);
        EXPECT_FLOAT_EQ(s.x(), 400 - (12 + 1) - (12 + 2));
        EXPECT_FLOAT_EQ(s.y(), 150 + 2 * 0.1f * static_cast<float>(drift));
        EXPECT_FLOAT_EQ(s.scale(), 0.7f);
        EXPECT_EQ(s.opacity(), 255 - 6);
        EXPECT_EQ(s.rotation(), static_cast<float>(turn) - (variant == 7 ? 20.0f : 0.0f));
        for (int t = 2; t < 86; ++t) s.FlyLeft(1, 1);
        EXPECT_EQ(s.opacity(), static_cast<uint8_t>(255 - 3 * 86));
    }
}

TEST(ShotFlight, AShotLeavesPastItsOwnFarEdgeOrBelowTheScreen) {
    struct Case {
        engine::Vec2 at;
        bool right_gone, left_gone;
    };
    const std::vector<Case> cases = {{{668, 0}, false, false},     {{668.5f, 0}, true, false},
                                     {{-100, 0}, false, false},    {{-100.5f, 0}, false, true},
                                     {{300, -100.5f}, true, true}, {{300, -100}, false, false}};
    for (const Case& c : cases) {
        ShotFlight s;
        s.position = c.at;
        EXPECT_EQ(s.OffScreenRight(568), c.right_gone) << c.at.x << "," << c.at.y;
        EXPECT_EQ(s.OffScreenLeft(), c.left_gone) << c.at.x << "," << c.at.y;
    }
}
