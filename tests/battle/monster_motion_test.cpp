#include "battle/monster_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/shot_flight.h"

// The monsters' motion on plain bodies, with a view that only writes down what it was asked
// to show.

namespace {

constexpr float kWidth = 568;
constexpr int kAlways = 100;  // a critical chance every draw passes
constexpr int kNever = 0;

struct Recorder : MonsterMotionView {
    std::vector<std::string> calls;
    std::vector<ShotLaunch> shots;
    std::vector<std::pair<int, int>> heals;  // healer, target

    void ShowMotion(int k) override { calls.push_back("motion " + std::to_string(k)); }
    void Dust(engine::Vec2, bool) override { calls.push_back("dust"); }
    void Launch(const ShotLaunch& shot) override {
        calls.push_back("launch " + std::to_string(shot.shooter));
        shots.push_back(shot);
    }
    void Heal(int healer, int target) override {
        calls.push_back("heal");
        heals.emplace_back(healer, target);
    }
    void ShowDying(int k) override { calls.push_back("dying " + std::to_string(k)); }
};

struct MonsterMotionTest : ::testing::Test {
    MonsterBody bodies[kEncounterSlots];
    MonsterRoster roster;
    BodySide side = MonsterSide(kWidth);
    BehavierManager rules;
    Recorder view;

    MonsterMotionTest() {
        for (int i = 0; i < kEncounterSlots; ++i) {
            roster.bodies[i] = &bodies[i];
            bodies[i].present = true;
            bodies[i].place.position = {400.0f + 20.0f * static_cast<float>(i), 50};
            bodies[i].motion_state = bodies[i].shown_motion = kMotionMove;
            bodies[i].hp = bodies[i].hp_max = 100;
        }
    }

    int Step(int k) { return MonsterMotion(roster, side, rules, view).Step(k); }
};

}  // namespace

// The first tick of waiting shows the pose, rolls the critical and lets the shot go; a
// healer's critical keeps its shot for the heal, and only a monster's bow (or a duel
// knight's penetration) pierces.
TEST_F(MonsterMotionTest, AShooterLetsGoOnItsFirstTickOfWaitingAfterItsPose) {
    struct Case {
        std::string name;
        bool duel;
        int kind, crit_effect, critical;
        bool rolls, launches, piercing;
        int variant;
    };
    const std::vector<Case> cases = {
        {"bow", false, 2, 0, kNever, true, true, false, 3},
        {"bow critical pierces", false, 2, 0, kAlways, true, true, true, 3},
        {"magic critical does not pierce", false, 3, 0, kAlways, true, true, false, 3},
        {"healer without critical shoots", false, 5, 0, kNever, true, true, false, 3},
        {"healer's critical keeps the shot", false, 5, 0, kAlways, true, false, false, 0},
        {"a sword monster only poses", false, 1, 0, kAlways, false, false, false, 0},
        {"duel sword shoots", true, 1, 0, kNever, true, true, false, 6},
        {"duel penetration pierces", true, 1, 2, kAlways, true, true, true, 6},
        {"duel heal keeps the shot", true, 1, 5, kAlways, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterBody& m = bodies[0];
        roster.duel = c.duel;
        m.attack_kind = c.kind;
        m.crit_effect = c.crit_effect;
        m.critical = c.critical;
        m.boss_property = 3;
        m.weapon_property = 6;
        m.place.position = {400, 50};
        m.bob_counter = 5;  // bobs on the first tick, after the shot has gone
        const int before = c.critical == kAlways ? 0 : 1;  // a roll must overwrite it
        m.crit_ready = before;
        m.motion_state = kMotionAttackWait;
        m.shown_motion = kMotionMove;
        view = Recorder{};

        EXPECT_EQ(Step(0), 1);
        EXPECT_EQ(Step(0), -1);  // the same motion again: no second pose, no second shot

        EXPECT_EQ(m.crit_ready, c.rolls ? (c.critical == kAlways ? 1 : 0) : before);
        std::vector<std::string> shown = {"motion 0"};
        if (c.launches) shown.push_back("launch 0");
        EXPECT_EQ(view.calls, shown);
        ASSERT_EQ(view.shots.size(), c.launches ? 1u : 0u);
        if (!c.launches) continue;
        const ShotLaunch& s = view.shots[0];
        EXPECT_FLOAT_EQ(s.at.x, 400 - 15);
        EXPECT_FLOAT_EQ(s.at.y, 50 + 28);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.variant, c.variant);
        EXPECT_EQ(s.piercing, c.piercing);
        EXPECT_EQ(s.sets_hits, c.piercing);
        if (c.piercing) {
            for (int h : s.hits) EXPECT_EQ(h, ShotFlight::kHitPierce);
        }
    }
}

// The wait counts down by the monster's speed; a shot or strike comes at 10 or below, a
// breath at 20 or below, starting its breath at 20.
TEST_F(MonsterMotionTest, TheWaitCountsDownByItsSpeedToTheAttack) {
    struct Case {
        std::string name;
        int kind;
        float speed;
        int ticks_to_attack, countdown_at_attack;
    };
    const std::vector<Case> cases = {
        {"sword", 1, 7, 3, 9},
        {"bow, fractional speed", 2, 2.5f, 7, 9},
        {"breath", 13, 4, 3, 20},
        {"breath in one go", 15, 12, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterBody& m = bodies[1];
        m.attack_kind = c.kind;
        m.speed = c.speed;
        m.attack_countdown = kAttackCountdownStart;
        m.walk_gauge = 3;
        m.motion_state = m.shown_motion = kMotionAttackWait;
        int ticks = 0;
        while (m.motion_state == kMotionAttackWait && ticks < 100) {
            Step(1);
            ++ticks;
            EXPECT_EQ(m.walk_gauge, kWalkGaugeStart);
        }
        EXPECT_EQ(m.motion_state, kMotionAttack);
        EXPECT_EQ(ticks, c.ticks_to_attack);
        EXPECT_EQ(m.attack_countdown, c.countdown_at_attack);
    }
}

// A breath lets one particle go every tick until its countdown runs out (twice as long for a
// Hard boss); only the first may hit the knight. Then it walks with a fresh roll.
TEST_F(MonsterMotionTest, ABreathLetsOneParticleGoATickAndOnlyTheFirstMayHitTheKnight) {
    struct Case {
        int property;
        size_t particles;
    };
    for (const Case& c : {Case{0, 20u}, Case{2, 20u}, Case{kPropertyStrong, 40u}}) {
        SCOPED_TRACE(c.property);
        MonsterBody& m = bodies[2];
        m.attack_kind = 14;
        m.boss_property = c.property;
        m.critical = kAlways;
        m.crit_ready = 0;
        m.attack_countdown = 20;
        m.motion_state = m.shown_motion = kMotionAttack;
        view = Recorder{};
        for (int t = 0; t < 100 && m.motion_state == kMotionAttack; ++t) Step(2);

        ASSERT_EQ(view.shots.size(), c.particles);
        for (size_t i = 0; i < view.shots.size(); ++i) {
            const ShotLaunch& s = view.shots[i];
            EXPECT_TRUE(s.piercing && s.sets_hits);
            EXPECT_EQ(s.hits[0], i == 0 ? ShotFlight::kHitPierce : ShotFlight::kHitDone);
            EXPECT_EQ(s.hits[1], ShotFlight::kHitPierce);
            EXPECT_EQ(s.hits[2], ShotFlight::kHitPierce);
            EXPECT_FLOAT_EQ(s.at.x, 440 - 95);
            EXPECT_EQ(s.variant, c.property);
        }
        EXPECT_EQ(m.motion_state, kMotionMove);
        EXPECT_EQ(m.attack_countdown, kAttackCountdownStart);
        EXPECT_EQ(m.crit_ready, 1);
    }
}

// A healer's critical, when its pose runs out, heals the monster with the smallest share of
// its hit points that stands, fights and is not dying; in a duel the knight heals himself.
TEST_F(MonsterMotionTest, AHealersCriticalHealsTheWeakestStandingMonster) {
    struct Case {
        std::string name;
        bool duel;
        float hp[3];
        bool present[3];
        bool dying[3];
        bool critical;
        int target;  // -1: no heal
    };
    const std::vector<Case> cases = {
        {"weakest share", false, {90, 40, 60}, {true, true, true}, {}, true, 1},
        {"the first of equal shares", false, {50, 70, 50}, {true, true, true}, {}, true, 0},
        {"the absent are left", false, {90, 10, 60}, {true, false, true}, {}, true, 2},
        {"the dying are left",
         false,
         {90, 60, 10},
         {true, true, true},
         {false, false, true},
         true,
         1},
        {"no critical, no heal", false, {90, 40, 60}, {true, true, true}, {}, false, -1},
        {"duel: himself", true, {90, 10, 10}, {true, true, true}, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roster.duel = c.duel;
        for (int i = 0; i < 3; ++i) {
            bodies[i].hp = c.hp[i];
            bodies[i].present = c.present[i];
            bodies[i].motion_state = bodies[i].shown_motion =
                c.dying[i] ? kMotionDying : kMotionMove;
        }
        MonsterBody& m = bodies[0];
        m.attack_kind = c.duel ? 3 : 5;
        m.crit_effect = c.duel ? 5 : 0;
        m.speed = 4;
        m.crit_ready = c.critical ? 1 : 0;
        m.attack_countdown = 3;
        m.motion_state = m.shown_motion = kMotionAttack;
        view = Recorder{};
        Step(0);

        EXPECT_EQ(m.motion_state, kMotionMove);
        EXPECT_EQ(m.attack_countdown, kAttackCountdownStart);
        if (c.target < 0) {
            EXPECT_TRUE(view.heals.empty());
            continue;
        }
        ASSERT_EQ(view.heals.size(), 1u);
        EXPECT_EQ(view.heals[0], std::make_pair(0, c.target));
    }
}

// A knockback that ends goes back to the walk when the attack had not begun, else to the
// attack (a shooter) or to the wait before it, with a fresh roll.
TEST_F(MonsterMotionTest, AnEndedKnockbackGoesBackToTheWalkOrTheAttack) {
    struct Case {
        std::string name;
        int kind, countdown, after;
    };
    const std::vector<Case> cases = {
        {"attack not begun", 2, kAttackCountdownStart, kMotionMove},
        {"a shooter attacks", 3, 12, kMotionAttack},
        {"a melee body waits", 4, 12, kMotionAttackWait},
        {"a breath waits", 13, 12, kMotionAttackWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterBody& m = bodies[0];
        m.attack_kind = c.kind;
        m.attack_countdown = c.countdown;
        m.critical = kAlways;
        m.crit_ready = 0;
        m.knockback_speed = 5;
        m.place.position.x = side.stop_x;  // against the edge: a push ends at once
        m.motion_state = m.shown_motion = kMotionPushBack;
        Step(0);
        EXPECT_EQ(m.motion_state, c.after);
        EXPECT_EQ(m.crit_ready, 1);
        EXPECT_FLOAT_EQ(m.place.position.x, side.stop_x);
    }
}

// A dying body no longer bobs; its picture turns about its middle before every step of its
// flight.
TEST_F(MonsterMotionTest, ADyingBodyShowsItsSpinBeforeItsFlightAndAnAbsentOneNothing) {
    MonsterBody& m = bodies[1];
    m.motion_state = kMotionDying;
    m.die_velocity_x = 3;
    m.die_velocity_y = 2;
    m.bob_counter = 5;  // would bob on the next tick
    EXPECT_EQ(Step(1), -1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"motion 1", "dying 1"}));
    EXPECT_FLOAT_EQ(m.place.position.x, 420 + 3);
    EXPECT_FLOAT_EQ(m.place.position.y, 50 + 2);
    EXPECT_FLOAT_EQ(m.place.rotation, 10);
    EXPECT_EQ(m.bob_counter, 5);
}

// Only a placed body takes part, and in a duel only slot 0's.
TEST_F(MonsterMotionTest, OnlyAPlacedBodyTakesPartAndInADuelOnlyTheFirst) {
    bodies[2].present = false;
    for (bool duel : {false, true}) {
        SCOPED_TRACE(duel);
        roster.duel = duel;
        EXPECT_TRUE(roster.Present(0));
        EXPECT_EQ(roster.Present(1), !duel);
        EXPECT_FALSE(roster.Present(2));
        EXPECT_FALSE(roster.Present(-1));
        EXPECT_FALSE(roster.Present(kEncounterSlots));
    }
}
