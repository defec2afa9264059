/*
 * Checks the battle's arithmetic and rule lookups by calling them directly with small inputs whose
 * answers can be worked out by hand. Damage, knockback, burn and healing results depend on their
 * arguments alone, while critical kinds and weapon properties lead to a status step that the
 * resistance checks then take as input. The random rules draw from the process-wide lrand48
 * sequence, so a test that rolls seeds it first and repeats exactly. The meteor schedule is the
 * one object here that remembers earlier calls.
 */
#include "battle/damage_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/actor_state.h"
#include "battle/critical_rules.h"
#include "battle/meteor_schedule.h"
#include "battle/status_rules.h"
#include "encounters/behavier_manager.h"

namespace {

// One blow with its expected damage in both directions, so a rule that holds for one side only
// shows up as two different numbers.
struct BlowCase {
    const char* what;
    BlowInput blow;
    float on_fighter;
    float on_monster;
};

// Sets only the four numbers of a plain blow and leaves the timers and flags at their defaults.
// The spread r is a percentage: attack 40 at 80 gives 32, and defence 10 leaves 22.
BlowInput Blow(int attack, float e, int r, int defence) {
    BlowInput b;
    b.attack = attack;
    b.multiplier = e;
    b.spread = r;
    b.target_defence = defence;
    return b;
}

TEST(DamageRules, BlowsByTheirFormulas) {
    BlowInput cursed = Blow(40, 1, 100, 10);
    cursed.target_curse_timer = 5;
    BlowInput broken = Blow(40, 1, 90, 10);
    broken.target_guard_break_timer = 1;
    // Defence 1000 would push the result down to the floor of 1 if it counted, so 32 (40 x 0.8)
    // can only come from skipping it.
    BlowInput piercing = Blow(40, 0.8f, 100, 1000);
    piercing.skips_defence = true;
    BlowInput piercingCursed = piercing;
    piercingCursed.target_curse_timer = 3;
    // The 0.8 applies after the defence: (40 - 10) x 0.8 = 24, where applying it first would give
    // 22.
    BlowInput hard = Blow(40, 1, 100, 10);
    hard.target_hard = true;
    // The bonus multiplies the attack before the defence comes off: 40 x 1.5 - 10 = 50, not 30 x
    // 1.5 = 45.
    BlowInput daily = Blow(40, 1, 100, 10);
    daily.daily = 1.5f;
    const BlowCase cases[] = {
        {"plain", Blow(40, 1, 100, 10), 30, 30},
        {"spread 80", Blow(40, 1, 80, 10), 22, 22},
        {"fatal x2", Blow(40, 2, 100, 10), 70, 70},
        {"defence above attack floors at 1", Blow(5, 1, 100, 500), 1, 1},
        {"exactly nothing left floors at 1", Blow(10, 1, 100, 10), 1, 1},
        {"curse halves what is dealt before the defence", cursed, 10, 10},
        {"a broken guard counts no defence", broken, 36, 36},
        {"penetration skips the defence", piercing, 32, 32},
        {"penetration keeps the curse", piercingCursed, 16, 16},
        {"hard armour takes 0.8", hard, 24, 24},
        {"the daily attack bonus counts on monsters only", daily, 30, 50},
    };
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(DamageOnFighter(c.blow), c.on_fighter);
        EXPECT_FLOAT_EQ(DamageOnMonster(c.blow), c.on_monster);
    }
}

TEST(DamageRules, SpreadIsOneDrawOf80To100) {
    srand48(3);
    for (int i = 0; i < 2000; ++i) {
        const int r = SpreadDraw();
        ASSERT_GE(r, 80);
        ASSERT_LE(r, 100);
    }
    // Replaying the seed ties the result to the first lrand48 draw. The remainder by 21 runs from
    // 0 to 20, which makes both 80 and 100 possible.
    srand48(9);
    const int first = SpreadDraw();
    srand48(9);
    EXPECT_EQ(80 + lrand48() % 21, first);
}

// The range check above would also pass for a narrower spread, so this one requires both ends to
// turn up.
TEST(DamageRules, TheSpreadReachesBoth80And100) {
    srand48(11);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int r = SpreadDraw();
        low = low || r == 80;
        high = high || r == 100;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

// The speed is the damage over 7% of the hit points, plus 2.7: 7 damage against 100 gives 7 / 7 +
// 2.7 = 3.7.
TEST(DamageRules, KnockbackGrowsWithTheShareOfHitPoints) {
    EXPECT_FLOAT_EQ(KnockbackSpeedFor(7, 100), 1.0f / 1.0f + 2.7f);
    EXPECT_FLOAT_EQ(KnockbackSpeedFor(100, 484), 100 / (484 * 0.07f) + 2.7f);
    EXPECT_FLOAT_EQ(KnockbackSpeedFor(5, 0), kPushBackSpeed);  // no division by zero
}

// A target that is not melee takes a ranged hit whatever the other body is. Two melee bodies clash
// only while the other is not stunned; otherwise the target is pushed.
TEST(DamageRules, TouchesClashPushOrShoot) {
    struct Case {
        bool target_melee, other_melee;
        int other_stun;
        int kind;
    } cases[] = {
        {true, true, 0, kHitClash},   {true, true, 1, kHitPush},     {true, false, 0, kHitPush},
        {false, true, 0, kHitRanged}, {false, false, 5, kHitRanged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TouchHitKind(c.target_melee, c.other_melee, c.other_stun), c.kind)
            << c.target_melee << c.other_melee << c.other_stun;
}

TEST(DamageRules, AttackKindsFightByKind) {
    for (int k = 1; k <= 15; ++k) {
        // The three answers add up as 0 or 1 each, so a sum of 1 rules out both a kind with no way
        // of fighting and one with two. Kind 9 is the exception and has none.
        const int ways = IsMeleeAttackKind(k) + IsShootingAttackKind(k) + IsBreathAttackKind(k);
        EXPECT_EQ(ways, k == 9 ? 0 : 1) << k;  // every kind of the tables fights one way
    }
    EXPECT_TRUE(IsMeleeAttackKind(10));
    EXPECT_TRUE(IsShootingAttackKind(5));
    EXPECT_TRUE(IsBreathAttackKind(14));
}

// A tick takes 0.3 of the amount, so 2 gives 0.6 and is raised to 1. The amount itself is a third
// in whole numbers (40 / 3 = 13) and may be negative; the floor belongs to BurnTick.
TEST(DamageRules, BurnsBiteAtLeastOne) {
    EXPECT_FLOAT_EQ(BurnTick(30), 9.0f);
    EXPECT_FLOAT_EQ(BurnTick(2), 1.0f);
    EXPECT_FLOAT_EQ(BurnTick(-4), 1.0f);  // attack below defence
    EXPECT_EQ(BurnAmountOf(BurnAmount::AttackLessDefence, 40, 10), 10);
    EXPECT_EQ(BurnAmountOf(BurnAmount::AttackLessDefence, 10, 40), -10);
    EXPECT_EQ(BurnAmountOf(BurnAmount::Attack, 40, 10), 13);
}

// Shares are compared, not hit points: 200 of 400 ties with 100 of 200. The arguments are duel,
// shooter, then hit points and maximum for the knight and for the mercenary.
TEST(DamageRules, HealingShotsHealTheWeakerShare) {
    EXPECT_EQ(PartyHealTarget(false, 1, 100, 400, 300, 400), 0);
    EXPECT_EQ(PartyHealTarget(false, 0, 300, 400, 100, 400), 1);
    EXPECT_EQ(PartyHealTarget(false, 0, 200, 400, 100, 200), 1);  // a tie heals the mercenary
    EXPECT_EQ(PartyHealTarget(false, 1, 0, 400, 100, 400), 1);    // one down: the shooter
    EXPECT_EQ(PartyHealTarget(false, 0, 50, 400, 0, 400), 0);
    EXPECT_EQ(PartyHealTarget(true, 1, 300, 400, 1, 400), 0);  // a duel: the knight
    EXPECT_FLOAT_EQ(HpAfterHeal(390, 40, 400), 400);
    EXPECT_FLOAT_EQ(HpAfterDamage(10, 25), 0);
}

TEST(CriticalRules, EveryKindDoesWhatItsNameSays) {
    EXPECT_FLOAT_EQ(CriticalRuleOf(1).multiplier, 2.0f);
    EXPECT_TRUE(CriticalRuleOf(2).skips_defence);
    EXPECT_FLOAT_EQ(CriticalRuleOf(2).multiplier, 0.8f);
    EXPECT_TRUE(CriticalRuleOf(3).splashes);
    EXPECT_FLOAT_EQ(CriticalRuleOf(3).multiplier, 1.5f);
    EXPECT_TRUE(CriticalRuleOf(4).hastes_attacker);
    EXPECT_TRUE(CriticalRuleOf(5).heals_instead);
    EXPECT_TRUE(CriticalRuleOf(7).pushes_ranged);
    // A mark can come without a timer, in which case the ticks are 0. A resisted_by of 0 means
    // that no property keeps the status off.
    struct Status {
        int kind;
        StatusTimer timer;
        int ticks;
        StatusMark mark;
        int resisted_by;
    } statuses[] = {
        {6, StatusTimer::Stun, 180, StatusMark::Stun, kPropertyStun},
        {8, StatusTimer::GuardBreak, 300, StatusMark::GuardBreak, 0},
        {10, StatusTimer::Curse, 300, StatusMark::Curse, 0},
        {11, StatusTimer::None, 0, StatusMark::FireMagic, kPropertyFlame},
        {12, StatusTimer::Freeze, 360, StatusMark::IceMagic, kPropertyFrost},
        {13, StatusTimer::None, 0, StatusMark::PoisonBreath, kPropertyPoison},
        {14, StatusTimer::None, 0, StatusMark::IceBreath, kPropertyFrost},
        {15, StatusTimer::None, 0, StatusMark::FireBreath, kPropertyFlame},
    };
    for (const Status& s : statuses) {
        SCOPED_TRACE(s.kind);
        const StatusStep& step = CriticalRuleOf(s.kind).status;
        EXPECT_EQ(step.timer, s.timer);
        EXPECT_EQ(step.ticks, s.ticks);
        EXPECT_EQ(step.mark, s.mark);
        EXPECT_EQ(step.resisted_by, s.resisted_by);
        EXPECT_FLOAT_EQ(CriticalRuleOf(s.kind).multiplier, 1.0f);
    }
    EXPECT_TRUE(CriticalRuleOf(14).pushes_ranged);
    EXPECT_TRUE(CriticalRuleOf(15).pushes_ranged);
    // Kinds without an effect, even negative or past the table's end, yield a neutral rule, so a
    // lookup with them still gives a usable multiplier of 1.
    for (int nothing : {0, 9, 16, -3}) {
        const CriticalRule& r = CriticalRuleOf(nothing);
        EXPECT_FLOAT_EQ(r.multiplier, 1.0f) << nothing;
        EXPECT_EQ(r.status.mark, StatusMark::None) << nothing;
    }
}

// Either of the party's two properties is enough to resist. A step with no resisting property,
// such as kind 8, gets through even when both are set.
TEST(CriticalRules, ResistancesKeepStatusesOff) {
    const StatusStep& stun = CriticalRuleOf(6).status;
    const StatusStep& burn = CriticalRuleOf(11).status;
    EXPECT_TRUE(PartyResists(stun, 0, kPropertyStun));  // a stun-proof helmet
    EXPECT_TRUE(PartyResists(stun, kPropertyStun, 0));
    EXPECT_FALSE(PartyResists(stun, kPropertyFrost, kPropertyFlame));
    EXPECT_FALSE(MonsterResists(stun, kPropertyStun));  // a stun always holds on a monster
    EXPECT_TRUE(MonsterResists(burn, kPropertyFlame));
    EXPECT_FALSE(PartyResists(CriticalRuleOf(8).status, kPropertyStun, kPropertyStun));
    EXPECT_TRUE(PartyResists(*PropertyStatusOf(kPropertyStun), 0, kPropertyStun));
    EXPECT_FALSE(MonsterResists(*PropertyStatusOf(kPropertyStun), kPropertyStun));
}

TEST(CriticalRules, PropertiesRollTheirOwnChance) {
    const BehavierManager rules;
    const int chances[] = {0, 20, 40, 20, 30};
    for (int p = 1; p <= 4; ++p) {
        srand48(17);
        int hits = 0;
        for (int i = 0; i < 10000; ++i) hits += RollProperty(rules, p);
        // Hits out of 10000 divided by 100 are a percentage. The tolerance of 2 points is about
        // four standard deviations at a 40% chance.
        EXPECT_NEAR(hits / 100.0, chances[p], 2.0) << p;
    }
    srand48(4);
    // If RollProperty used up a draw, the next lrand48 after reseeding would be the second of the
    // sequence and differ from this one.
    const long before = lrand48();
    srand48(4);
    EXPECT_FALSE(RollProperty(rules, kPropertyStrong));  // no roll for the other properties
    EXPECT_EQ(lrand48(), before);
    EXPECT_EQ(PropertyStatusOf(5), nullptr);
    // The property's stun lasts 120 ticks, shorter than the 180 of critical kind 6.
    EXPECT_EQ(PropertyStatusOf(kPropertyStun)->ticks, 120);
}

// Due is asked with a rising count, one at a time. Each wait is four fifths of the last without
// its fraction: 144, 115, 92, 73, then 58, which is raised to 60.
TEST(MeteorSchedule, FirstAt1800ThenShorterWaitsDownTo60) {
    MeteorSchedule s;
    std::vector<int> falls;
    for (int count = 0; count < 3000 && falls.size() < 8; ++count)
        if (s.Due(count)) falls.push_back(count);
    ASSERT_EQ(falls.size(), 8u);
    EXPECT_EQ(falls[0], 1800);
    const int gaps[] = {144, 115, 92, 73, 60, 60, 60};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(falls[i + 1] - falls[i], gaps[i]) << i;
}

// The landing range keeps 30 clear of both edges: for a width of 568 it runs from 30 up to, but
// not including, 538.
TEST(MeteorSchedule, BlastReachesStrictlyWithin40) {
    EXPECT_TRUE(InBlast(100, 139.5f));
    EXPECT_FALSE(InBlast(100, 140));
    EXPECT_FALSE(InBlast(100, 60));
    srand48(2);
    for (int i = 0; i < 500; ++i) {
        const float x = MeteorLandingX(568);
        ASSERT_GE(x, 30);
        ASSERT_LT(x, 538);
    }
}

// Timers are not stopped at zero: 1 lowered by 3 becomes -2, and one already negative keeps
// falling. A status is therefore over at zero or below, and a test for exactly zero could miss its
// end.
TEST(ActorState, StatusTimersFallByTheBattleSpeed) {
    ActorState a;
    a.stun_timer = 10;
    a.curse_timer = 1;
    a.freeze_timer = 360;
    a.guard_break_timer = -4;
    a.haste_timer = 50;
    LowerStatusTimers(a, 3);
    EXPECT_EQ(a.stun_timer, 7);
    EXPECT_EQ(a.curse_timer, -2);
    EXPECT_EQ(a.freeze_timer, 357);
    EXPECT_EQ(a.guard_break_timer, -7);
    EXPECT_EQ(a.haste_timer, 50);  // haste runs out by walking
}

}  // namespace
