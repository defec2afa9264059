#include "battle/body_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounters/behavier_manager.h"

// Walking on plain places, with no screen.

namespace {

constexpr float kWidth = 568;

ActorState Walking(float x) {
    ActorState a;
    a.motion_state = a.shown_motion = kMotionMove;
    a.place.position = {x, 60};
    return a;
}

WalkStyle Melee(float speed, int dustPeriod) {
    WalkStyle w;
    w.melee = true;
    w.speed = speed;
    w.dust_period = dustPeriod;
    return w;
}

}  // namespace

// A melee stride is speed / freeze × game speed × battle speed × haste × stun; the dash is a
// fixed trunc(12 / freeze) × game speed × stun.
TEST(BodyWalk, AMeleeBodyStridesByItsSpeedAndTheStatusFactors) {
    struct Case {
        std::string name;
        bool party;
        bool dash;
        float gs, bs;
        int haste, stun, freeze;  // timers (> 0: on)
        float dx;
    };
    const std::vector<Case> cases = {
        {"plain", true, false, 1, 1, 0, 0, 0, 1.5f},
        {"a monster walks left", false, false, 1, 1, 0, 0, 0, -1.5f},
        {"speeds", true, false, 2, 3, 0, 0, 0, 9},
        {"hasted", true, false, 1, 1, 5, 0, 0, 3},
        {"frozen", false, false, 1, 1, 0, 0, 5, -0.75f},
        {"stunned stands", true, false, 2, 2, 5, 5, 0, 0},
        {"dash", true, true, 1, 3, 5, 0, 0, 12},
        {"frozen dash", true, true, 2, 1, 0, 0, 5, 12},
        {"stunned dash", true, true, 1, 1, 0, 5, 0, 0},
    };
    const BehavierManager rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorState a = Walking(200);
        a.haste_timer = c.haste + 1;  // the walk lowers it first
        a.stun_timer = c.stun;
        a.freeze_timer = c.freeze;
        WalkStyle w = Melee(1.5f, 10);
        w.dash = c.dash;
        const BodySide side = c.party ? PartySide() : MonsterSide(kWidth);
        StepWalk(a, side, w, rules, c.gs, c.bs);
        EXPECT_FLOAT_EQ(a.place.position.x, 200 + c.dx);
        EXPECT_EQ(a.place.position.y, 60);
        EXPECT_EQ(a.haste_timer, c.haste);
        EXPECT_EQ(a.walk_gauge, kWalkGaugeStart) << "a melee body keeps its gauge";
        EXPECT_EQ(a.motion_state, kMotionMove);
    }
}

// A melee body's dust: every trunc(period / haste) / game speed ticks, where it stood before
// the step, of the fast kind while hasted or dashing; a shooter raises none.
TEST(BodyWalk, AMeleeBodyRaisesItsDustOnItsOwnBeat) {
    struct Case {
        std::string name;
        WalkStyle walk;
        float gs;
        int haste;
        std::vector<int> puffs;  // ticks (from 1) of 40
        bool fast;
    };
    WalkStyle dash = Melee(1, 10);
    dash.dash = true;
    WalkStyle shooter;
    shooter.speed = 0.01f;  // keeps its gauge up
    const std::vector<Case> cases = {
        {"party", Melee(1, 10), 1, 0, {10, 20, 30, 40}, false},
        {"monster", Melee(1, 20), 1, 0, {20, 40}, false},
        {"twice the speed", Melee(1, 20), 2, 0, {10, 20, 30, 40}, false},
        {"hasted", Melee(1, 10), 1, 100, {5, 10, 15, 20, 25, 30, 35, 40}, true},
        {"dash", dash, 1, 0, {10, 20, 30, 40}, true},
        {"shooter", shooter, 1, 0, {}, false},
    };
    const BehavierManager rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorState a = Walking(100);
        a.haste_timer = c.haste;
        std::vector<int> puffs;
        for (int t = 1; t <= 40; ++t) {
            const engine::Vec2 before = a.place.position;
            const MotionStep step = StepWalk(a, PartySide(), c.walk, rules, c.gs, 1);
            if (!step.puff) continue;
            puffs.push_back(t);
            EXPECT_EQ(step.puff_at, before);
            EXPECT_EQ(step.puff_fast, c.fast);
        }
        EXPECT_EQ(puffs, c.puffs);
    }
}

// A shooter creeps (0.2 or 0.1 a tick before the speeds) and drains its gauge by its speed;
// at 10 or below it turns to wait for its shot, unless it is being knocked back or dying.
TEST(BodyWalk, AShooterCreepsAndStopsToShootWhenItsGaugeRunsDown) {
    const BehavierManager rules;
    WalkStyle bow;
    bow.speed = 23;
    bow.creep = 0.2f;
    ActorState a = Walking(100);
    for (int t = 1; t <= 10; ++t) {
        StepWalk(a, PartySide(), bow, rules, 1, 1);
        EXPECT_EQ(a.motion_state, t < 10 ? kMotionMove : kMotionAttackWait) << t;
    }
    EXPECT_FLOAT_EQ(a.walk_gauge, 240 - 230);
    EXPECT_NEAR(a.place.position.x, 102, 1e-4);

    ActorState monster = Walking(400);
    monster.walk_gauge = 11;
    StepWalk(monster, MonsterSide(kWidth), bow, rules, 1, 2);
    EXPECT_FLOAT_EQ(monster.walk_gauge, 11 - 46);
    EXPECT_FLOAT_EQ(monster.place.position.x, 400 - 0.4f);
    EXPECT_EQ(monster.motion_state, kMotionAttackWait);

    for (int held : {kMotionHurt, kMotionDying}) {
        ActorState h = Walking(100);
        h.motion_state = held;
        h.walk_gauge = 0;
        StepWalk(h, PartySide(), bow, rules, 1, 1);
        EXPECT_EQ(h.motion_state, held);
    }
}
