#include "battle/body_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The battle's bodies move on plain data, with no screen: these step a place tick by tick.

namespace {

constexpr float kWidth = 568;

ActorState At(float x, float y = 60) {
    ActorState a;
    a.place.position = {x, y};
    return a;
}

}  // namespace

TEST(BodyMotion, AKnockbackSlidesBackDragsToAStopOrEndsAgainstItsSide) {
    struct Case {
        std::string name;
        bool party;
        float x, speed;
        int stun;
        bool heavy;
        Pace pace;
        int ticks;
        float x_after, speed_after;
        bool ended_last;
    };
    const Pace calm{};
    const std::vector<Case> cases = {
        // 100 - 20 = 80, the speed drags by 0.2 a tick.
        {"party slides left", true, 100, 20, 0, false, calm, 1, 80, 19.8f, false},
        {"monster slides right", false, 500, 20, 0, false, calm, 1, 520, 19.8f, false},
        // Twice the game speed, and hasted: four times the slide and the drag.
        {"fast and hasted", true, 100, 10, 0, false, {2, 1, 2, 1, 1}, 1, 60, 9.2f, false},
        // Past the wall in one tick, then held at 30; a light push only slows there.
        {"party light push at the wall", true, 31, 20, 0, false, calm, 2, 30, 19.6f, false},
        {"party heavy push ends at the wall", true, 31, 20, 0, true, calm, 2, 30, 0, true},
        {"monster held at the far edge", false, 530, 30, 0, false, calm, 2, kWidth - 30, 29.6f,
         false},
        {"monster heavy push ends at the edge", false, 530, 30, 0, true, calm, 2, kWidth - 30, 0,
         true},
        // A light push that runs out ends where it slowed down.
        {"runs out", true, 200, 0.3f, 0, false, calm, 2, 200 - 0.3f - 0.1f, 0.3f - 0.2f - 0.2f,
         true},
        // A stunned body keeps its knockback until the stun is over: the drag that took the
        // speed below 0 slides it forward by as much once, then it stands at speed 0.
        {"stunned keeps it", true, 200, 0.3f, 5, false, calm, 4, 200 - 0.3f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorState a = At(c.x);
        a.knockback_speed = c.speed;
        a.stun_timer = c.stun;
        const BodySide side = c.party ? PartySide() : MonsterSide(kWidth);
        MotionStep step;
        for (int t = 0; t < c.ticks; ++t) {
            EXPECT_FALSE(t > 0 && step.ended) << "a knockback that ended is not stepped again";
            step = StepKnockback(a, side, c.pace, c.heavy);
        }
        EXPECT_FLOAT_EQ(a.place.position.x, c.x_after);
        EXPECT_NEAR(a.knockback_speed, c.speed_after, 1e-5);
        EXPECT_EQ(step.ended, c.ended_last);
        EXPECT_EQ(a.place.position.y, 60) << "a knockback never lifts the body";
    }
}

// The dust of a knockback: every 10 ticks on the party's side and every 20 on the monsters'
// (fewer ticks at a higher game speed), never while stunned or hasted, and where the body
// stood before the tick moved it.
TEST(BodyMotion, AKnockbackRaisesItsDustWhereTheBodyStoodBeforeTheStep) {
    struct Case {
        std::string name;
        bool party;
        float game_speed;
        int haste, stun;
        std::vector<int> puffs;  // the ticks (from 1) with a puff, over 40 ticks
    };
    const std::vector<Case> cases = {
        {"party", true, 1, 0, 0, {10, 20, 30, 40}},
        {"monster", false, 1, 0, 0, {20, 40}},
        {"party at speed 2", true, 2, 0, 0, {5, 10, 15, 20, 25, 30, 35, 40}},
        {"monster at speed 3", false, 3, 0, 0, {6, 12, 18, 24, 30, 36}},
        {"hasted", true, 1, 3, 0, {}},
        {"stunned", true, 1, 0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorState a = At(300);
        a.haste_timer = c.haste;
        a.stun_timer = c.stun;
        const BodySide side = c.party ? PartySide() : MonsterSide(kWidth);
        std::vector<int> puffs;
        for (int t = 1; t <= 40; ++t) {
            a.knockback_speed = 1;  // keeps sliding
            const engine::Vec2 before = a.place.position;
            const MotionStep step = StepKnockback(a, side, {c.game_speed, 1, 1, 1, 1}, false);
            if (!step.puff) continue;
            puffs.push_back(t);
            EXPECT_EQ(step.puff_at, before);
            EXPECT_NE(a.place.position, before);
        }
        EXPECT_EQ(puffs, c.puffs);
    }
}

// The two sides mirror each other to the bit: the facing flips the sign of a step and
// nothing else, so a monster's x - s is exactly the game's own x - s.
TEST(BodyMotion, TheMonstersStepsAreThePartysMirroredToTheBit) {
    const float xs[] = {100.1f, 333.3f, 0.3f, 537.99f};
    const float strides[] = {0.1f, 1.7f / 3.0f, 12.0f, 0.2f * 3 * 2};
    for (float x : xs) {
        for (float s : strides) {
            ActorState party = At(x), monster = At(x);
            StepForward(party, PartySide(), s);
            StepForward(monster, MonsterSide(kWidth), s);
            EXPECT_EQ(party.place.position.x, x + s);
            EXPECT_EQ(monster.place.position.x, x - s);
        }
    }
}

TEST(BodyMotion, ADyingBodyFliesBackAndUpAndOnlyAMonsterSpins) {
    ActorState knight = At(200), monster = At(400);
    knight.die_velocity_x = monster.die_velocity_x = 7;
    knight.die_velocity_y = monster.die_velocity_y = 12;
    for (int t = 0; t < 3; ++t) {
        StepDeathFlight(knight, PartySide(), 2.0f, 0);
        StepDeathFlight(monster, MonsterSide(kWidth), 2.0f, 20);
    }
    EXPECT_EQ(knight.place.position, (engine::Vec2{200 - 42, 60 + 72}));
    EXPECT_EQ(knight.place.rotation, 0);
    EXPECT_EQ(monster.place.position, (engine::Vec2{400 + 42, 60 + 72}));
    EXPECT_EQ(monster.place.rotation, 60);
}

// Every sixth tick a moving body rises or sinks by 2 in a four-phase beat that starts at
// phase 1 (down, up, down, up), so it comes back to where it started every 24 ticks.
TEST(BodyMotion, AMovingBodyBobsUpAndDownEverySixthTick) {
    ActorState a = At(100, 60);
    std::vector<float> heights;
    std::vector<int> phases;
    for (int t = 1; t <= 24; ++t) {
        const int phase = StepBob(a);
        if (phase < 0) continue;
        phases.push_back(phase);
        heights.push_back(a.place.position.y);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(heights, (std::vector<float>{58, 60, 58, 60}));
    EXPECT_EQ(a.bob_counter, 24);
    EXPECT_EQ(a.place.position.x, 100);
}
