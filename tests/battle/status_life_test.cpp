// Status lives without a screen: what each status counts, and when it ends at each speed.
#include "battle/status_life.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;

// Walks or frames of 1/60 s until the life ends, whichever it counts (0: it never ends
// within `limit`).
int WalksToEnd(StatusLife life, int limit) {
    for (int walk = 1; walk <= limit; ++walk) {
        life.Pass(kFrame);  // time does nothing to a cycling status
        EXPECT_FALSE(life.ended()) << "ended by time at walk " << walk;
        life.Walk();
        EXPECT_EQ(life.walks(), walk);
        if (life.ended()) return walk;
    }
    return 0;
}

int FramesToEnd(StatusLife life, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        life.Walk();  // walks do nothing to a timed status
        EXPECT_EQ(life.walks(), 0);
        EXPECT_FALSE(life.ended()) << "ended by a walk at frame " << frame;
        life.Pass(kFrame);
        if (life.ended()) return frame;
    }
    return 0;
}

struct LifeCase {
    StatusMark mark;
    const char* name;
    int walks[3];   // at speeds 1, 2, 3 (0: not a cycling status)
    int frames[3];  // the same for a timed one
};

TEST(StatusLife, EachStatusCountsWhatItsPictureCountsAndEndsWithIt) {
    const std::vector<LifeCase> cases = {
        {StatusMark::Stun, "stun", {180, 90, 60}, {}},
        {StatusMark::FireMagic, "fire magic", {300, 150, 100}, {}},
        {StatusMark::FireBreath, "fire breath", {300, 150, 100}, {}},
        {StatusMark::FireProperty, "fire property", {300, 150, 100}, {}},
        {StatusMark::PoisonBreath, "poison breath", {180, 90, 60}, {}},
        {StatusMark::PoisonProperty, "poison property", {180, 90, 60}, {}},
        {StatusMark::StunProperty, "stun property", {120, 60, 40}, {}},
        {StatusMark::IceMagic, "ice magic", {}, {360, 180, 120}},
        {StatusMark::IceBreath, "ice breath", {}, {360, 180, 120}},
        {StatusMark::GuardBreak, "guard break", {}, {216, 216, 216}},
        {StatusMark::Curse, "curse", {}, {216, 216, 216}},
    };
    for (const LifeCase& c : cases) {
        for (int speed = 1; speed <= 3; ++speed) {
            SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(speed));
            const StatusLife life = LifeOf(c.mark, static_cast<float>(speed));
            EXPECT_FALSE(life.ended());
            const int i = speed - 1;
            if (c.walks[i] != 0) {
                EXPECT_EQ(WalksToEnd(life, 1000), c.walks[i]);
            } else {
                EXPECT_EQ(FramesToEnd(life, 1000), c.frames[i]);
            }
        }
    }
}

TEST(StatusLife, AHealCyclesOneSecondAndTheFreezePropertyNeverEnds) {
    EXPECT_EQ(WalksToEnd(HealLife(1), 1000), 60);
    EXPECT_EQ(WalksToEnd(HealLife(2), 1000), 30);
    EXPECT_EQ(WalksToEnd(HealLife(3), 1000), 20);
    for (StatusMark endless : {StatusMark::IceProperty, StatusMark::None}) {
        StatusLife life = LifeOf(endless, 2);
        for (int i = 0; i < 100000; ++i) {
            life.Walk();
            life.Pass(kFrame);
        }
        EXPECT_FALSE(life.ended());
        EXPECT_EQ(life.walks(), 0);
    }
}

TEST(StatusLife, ASpeedBelowOneCountsAsOneAndAFractionDividesOnlyTheTime) {
    EXPECT_EQ(LifeOf(StatusMark::Stun, 0).walk_limit(), 180);
    EXPECT_EQ(LifeOf(StatusMark::Stun, 0.5f).walk_limit(), 180);
    EXPECT_DOUBLE_EQ(LifeOf(StatusMark::IceMagic, 0).duration(), 6.0);
    // Cycles divide by the speed's whole part, freezes by the speed itself.
    EXPECT_EQ(LifeOf(StatusMark::Stun, 2.5f).walk_limit(), 90);
    EXPECT_DOUBLE_EQ(LifeOf(StatusMark::IceMagic, 2.5f).duration(), 2.4);
    EXPECT_EQ(FramesToEnd(LifeOf(StatusMark::IceMagic, 2.5f), 1000), 144);
    // A cycle shorter than the speed still lasts one walk.
    EXPECT_EQ(StatusLife::Walks(1).walk_limit(), 1);
    EXPECT_EQ(WalksToEnd(StatusLife::Walks(1), 10), 1);
}

TEST(StatusLife, AnEndedCycleCountsNoFurtherAndTimeIsSummedAsTheEngineSumsIt) {
    StatusLife cycle = StatusLife::Walks(3);
    for (int i = 0; i < 5; ++i) cycle.Walk();
    EXPECT_TRUE(cycle.ended());
    EXPECT_EQ(cycle.walks(), 3);
    StatusLife timed = StatusLife::Seconds(0.05);
    EXPECT_EQ(FramesToEnd(timed, 10), 3) << "three 1/60 s frames spend 0.05 s, not four";
}

}  // namespace
