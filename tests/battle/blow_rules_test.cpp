/*
 * Strikes single blows through BlowOnEnemy, a knight's on a monster, and BlowOnParty, a monster's
 * on a knight, with no screen. Each test builds two Actors, points a Striker and a Struck at them
 * and makes the call. The result can then be read in three places: the struck actor's changed
 * values and state, the returned BlowOutcome, and the calls recorded by the view. Striker and
 * Struck hold pointers into the Actors, which must therefore outlive the call.
 */
#include "battle/blow_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/critical_rules.h"
#include "battle/damage_rules.h"
#include "encounters/behavier_manager.h"

namespace {

// The screen's side of a blow written down in order: the rules must call for each picture
// and sound at the moment they reach it, since pictures draw random numbers too.
class WrittenDown : public BlowView {
public:
    void Burst() override { calls.push_back("burst"); }
    void Sound(const char* file) override { calls.push_back(std::string("sound ") + file); }
    void CriticalMark() override { calls.push_back("critical"); }
    // The mark is written as its enum number, and the amount is added only for a mark that burns.
    void Mark(const PlacedMark& m) override {
        calls.push_back("mark " + std::to_string(static_cast<int>(m.mark)) +
                        (m.burns ? " burns " + std::to_string(m.amount) : ""));
    }
    // The value is dropped because damage is drawn at random; the expected lists can then name the
    // step without knowing the number.
    void Number(float) override { calls.push_back("number"); }
    std::vector<std::string> calls;
};

// Owns the data that Striker and Struck point to, so one actor can stand on either side of a blow.
struct Actor {
    FightingValues values;
    ActorState state;
};

// Starts at full hit points and walking, so a change to a hit or pushed motion after the blow is
// visible.
Actor Target(float hp, int defence) {
    Actor a;
    a.values.hp = a.values.hp_max = hp;
    a.values.defence = defence;
    a.state.motion_state = kMotionMove;
    return a;
}

struct BlowCase {
    const char* what;
    int kind;
    // Whether the striker's critical is armed before the blow; crit_kind alone does not set one
    // off.
    bool critical;
    int crit_kind;
    int skill;  // the striking knight's skill mode
    std::vector<std::string> calls;
    int motion_after;
    float least, most;  // the damage's range with attack 100 on defence 0
};

// A knight's blows on a monster of 10,000 hit points without defence, from his attack of 100:
// the spread draws 80-100 %, a skill or a critical multiplies it.
TEST(BlowRules, AKnightsBlowShowsItsStepsInOrderAndTakesItsDamage) {
    // The recorder writes marks as numbers, so the expected text is built from the same enum
    // value.
    const int stunMark = static_cast<int>(StatusMark::Stun);
    // The ranges follow from the spread of 80 to 100: the fatal critical and the dash double it to
    // 160 to 200, and the great shot takes it times 1.5, to 120 to 150. The stun critical adds no
    // damage. An armed critical also silences the push, which otherwise plays dmg1.wav.
    const BlowCase cases[] = {
        {"plain shot",
         kHitRanged,
         false,
         0,
         0,
         {"burst", "sound dmg1.wav", "number"},
         kHitRanged,
         80,
         100},
        {"plain clash",
         kHitClash,
         false,
         0,
         0,
         {"burst", "sound dmg1.wav", "number"},
         kHitClash,
         80,
         100},
        {"push: no harm, no picture", kHitPush, false, 0, 0, {"sound dmg1.wav"}, kHitPush, 0, 0},
        {"critical push: no critical", kHitPush, true, kCritFatal, 0, {}, kHitPush, 0, 0},
        {"fatal critical",
         kHitClash,
         true,
         kCritFatal,
         0,
         {"burst", "critical", "sound cri1.wav", "number"},
         kHitClash,
         160,
         200},
        {"stun critical",
         kHitClash,
         true,
         kCritStun,
         0,
         {"burst", "critical", "sound cri5.wav", "mark " + std::to_string(stunMark), "number"},
         kHitClash,
         80,
         100},
        {"dash",
         kHitClash,
         false,
         0,
         1,
         {"burst", "sound cri1.wav", "number"},
         kHitClash,
         160,
         200},
        {"great shot beats the critical",
         kHitRanged,
         true,
         kCritFatal,
         3,
         {"burst", "sound cri3.wav", "number"},
         kHitRanged,
         120,
         150},
    };
    BehavierManager rules;
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeding again for each case keeps its draws the same whichever cases ran before it.
        srand48(5);
        Actor knight = Target(500, 0), monster = Target(10'000, 0);
        knight.state.crit_ready = c.critical ? 1 : 0;
        Striker striker;
        striker.state = &knight.state;
        striker.attack = 100;
        striker.crit_kind = c.crit_kind;
        striker.weapon_class = 1;
        Struck struck;
        struck.values = &monster.values;
        struck.state = &monster.state;
        struck.monster_rules = true;
        // A copy, because BlowOnEnemy takes the skill by reference and may clear it, while the
        // table is const.
        int skill = c.skill;
        WrittenDown view;
        const BlowOutcome o = BlowOnEnemy(c.kind, striker, skill, struck, rules, view);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(monster.state.motion_state, c.motion_after);
        EXPECT_GE(o.damage, c.least);
        EXPECT_LE(o.damage, c.most);
        // The outcome must agree with the monster itself: the damage reported is exactly what left
        // its hit points, and o.hp is what remains.
        EXPECT_FLOAT_EQ(monster.values.hp, 10'000 - o.damage);
        EXPECT_FLOAT_EQ(o.hp, monster.values.hp);
        // The outcome keeps the skill the blow was struck with, even when the caller's variable
        // has just been cleared.
        EXPECT_EQ(o.skill, c.skill);
        EXPECT_EQ(skill, c.skill == 1 ? 0 : c.skill);  // the dash ends on its first blow
        // A push or an active skill suppresses an armed critical. The great shot case arms
        // kCritFatal with skill 3, and the outcome reports 0.
        EXPECT_EQ(o.crit, c.critical && c.kind != kHitPush && c.skill == 0 ? c.crit_kind : 0);
        EXPECT_EQ(o.number_shown, o.damage > 0);
        EXPECT_FLOAT_EQ(o.knockback, monster.state.knockback_speed);
        // A push has a fixed speed, since its damage of 0 gives nothing to work from. Other blows
        // take their speed from the damage against 10,000 hit points, and the dash doubles it.
        if (c.kind == kHitPush)
            EXPECT_FLOAT_EQ(o.knockback, kPushBackSpeed);
        else
            EXPECT_FLOAT_EQ(o.knockback,
                            KnockbackSpeedFor(o.damage, 10'000) * (c.skill == 1 ? 2 : 1));
        EXPECT_EQ(monster.state.stun_timer > 0, c.crit_kind == kCritStun);
    }
}

TEST(BlowRules, ADashingKnightBouncesOffUnharmedAndUnshown) {
    BehavierManager rules;
    // With attack 300 against defence 10 and a critical armed, a blow that landed would be plain
    // to see, so the unchanged 500 hit points show that the dash cancels it.
    Actor monster = Target(100, 0), knight = Target(500, 10);
    monster.state.crit_ready = 1;
    Striker striker;
    striker.state = &monster.state;
    striker.attack = 300;
    striker.crit_kind = kCritFatal;
    striker.attack_kind = 2;
    Struck struck;
    struck.values = &knight.values;
    struck.state = &knight.state;
    WrittenDown view;
    // The 1 is the knight's skill, the same number as the dash in the table above.
    const BlowOutcome o = BlowOnParty(kHitClash, striker, struck, 1, rules, view);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FLOAT_EQ(knight.values.hp, 500);
    EXPECT_EQ(o.damage, 0);
    EXPECT_EQ(o.crit, 0);
    // The clash still moves him, but as a push with the fixed push speed and not as a hit.
    EXPECT_EQ(knight.state.motion_state, kMotionPushBack);
    EXPECT_FLOAT_EQ(o.knockback, kPushBackSpeed);
}

// A monster's critical that burns (fire magic) leaves the mark and its amount, (attack −
// defence) / 3, unless the fighter's armour keeps the flame off; the sounds come back as
// they were played.
TEST(BlowRules, ABurningCriticalMarksTheFighterUnlessHisArmourResists) {
    struct Case {
        const char* what;
        int armour_property;
        bool marked;
    };
    const Case cases[] = {{"unprotected", 0, true}, {"flame armour", kPropertyFlame, false}};
    BehavierManager rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        srand48(9);
        // 5,000 hit points leave the knight standing after the critical, so his motion shows the
        // hit.
        Actor monster = Target(100, 0), knight = Target(5'000, 30);
        monster.state.crit_ready = 1;
        Striker striker;
        striker.state = &monster.state;
        striker.attack = 120;
        striker.crit_kind = 11;  // fire magic
        striker.attack_kind = 11;
        Struck struck;
        struck.values = &knight.values;
        struck.state = &knight.state;
        struck.armour_property = c.armour_property;
        WrittenDown view;
        const BlowOutcome o = BlowOnParty(kHitRanged, striker, struck, 0, rules, view);
        // Stops the test before marks[0] is read when no mark was left.
        ASSERT_EQ(o.mark_count, c.marked ? 1 : 0);
        if (c.marked) {
            EXPECT_TRUE(o.marks[0].burns);
            EXPECT_EQ(o.marks[0].amount, (120 - 30) / 3);
            // Only the first sound_count entries were filled by this blow, so the comparison takes
            // just those.
            const std::vector<std::string> sounds(o.sounds.begin(),
                                                  o.sounds.begin() + o.sound_count);
            EXPECT_EQ(sounds, std::vector<std::string>{"cri9.wav"});
        }
        // From here on both cases expect the same: flame armour keeps off the mark, while the
        // critical, its picture and the damage still come through.
        EXPECT_EQ(o.crit, 11);
        EXPECT_TRUE(o.critical_shown);
        EXPECT_GT(o.damage, 0);
        EXPECT_EQ(knight.state.motion_state, kHitRanged);
        EXPECT_FLOAT_EQ(knight.values.hp, 5'000 - o.damage);
    }
}

// A breathing monster walks on through blows; only a breath itself is broken off.
TEST(BlowRules, OnlyABreathItselfIsBrokenOff) {
    BehavierManager rules;
    for (int motion : {kMotionMove, kMotionAttack}) {
        Actor knight = Target(500, 0), monster = Target(1'000, 0);
        monster.state.motion_state = motion;
        Striker striker;
        striker.state = &knight.state;
        striker.attack = 10;
        Struck struck;
        struck.values = &monster.values;
        struck.state = &monster.state;
        struck.monster_rules = true;
        struck.breathes = true;
        // No skill is in use, but the call needs a variable it can write to.
        int skill = 0;
        WrittenDown view;
        BlowOnEnemy(kHitRanged, striker, skill, struck, rules, view);
        // A walking breather stays in kMotionMove, whereas the plain shot in the table above takes
        // a monster without this flag from the same state to kHitRanged.
        EXPECT_EQ(monster.state.motion_state, motion == kMotionAttack ? kHitRanged : kMotionMove);
    }
}

}  // namespace
