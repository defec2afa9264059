/*
 * Checks the battle rules that turn a status, property or daily bonus into a multiplier, and the
 * percentage rolls for hits with a chance. The multipliers depend on their arguments alone, so
 * they are compared with fixed values. The rolls draw from the C library's global lrand48
 * generator, so they are compared with a sequence replayed from the same seed.
 */
#include "encounters/behavier_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

namespace {

const BehavierManager rules;

TEST(BehavierManager, StatusFactorsSwitchOnTheirTimerOrMode) {
    struct Case {
        const char* what;
        std::function<int(int)> check;
        int off, on;
        // The value 360 tells the two kinds apart: a running timer is on at 360, while a mode
        // switch that accepts only 1 is off.
        bool modeOnlyOne;  // true: only 1 switches it on; false: any timer above 0
    } cases[] = {
        {"accel critical", [](int v) { return rules.Cri_AccelCriCheck(v); }, 1, 2, true},
        {"push", [](int v) { return rules.Cri_PushCheck(v); }, 1, 2, true},
        {"haste", [](int v) { return rules.Cri_AccelCheck(v); }, 1, 2, false},
        {"stun", [](int v) { return rules.Cri_StunCheck(v); }, 1, 0, false},
        {"broken guard", [](int v) { return rules.Cri_DeArmorCheck(v); }, 1, 0, false},
        {"curse", [](int v) { return rules.Cri_DeWeaponCheck(v); }, 1, 2, false},
        {"freeze", [](int v) { return rules.Cri_FreezeCheck(v); }, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.check(0), c.off);
        // A timer that has run below zero counts as expired, not as active.
        EXPECT_EQ(c.check(-5), c.off);
        EXPECT_EQ(c.check(1), c.on);
        EXPECT_EQ(c.check(360), c.modeOnlyOne ? c.off : c.on);
    }
}

TEST(BehavierManager, PropertyAndDailyFactorsOnlyForTheirOwnCode) {
    // Runs one step past both ends of properties 0 to 7, so -1 and 8 must give the neutral factor
    // 1.0.
    for (int p = -1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(rules.Pro_Strong(p), p == 5 ? 1.2 : 1.0);
        EXPECT_EQ(rules.Pro_Critical(p), p == 6 ? 1.1 : 1.0);
        EXPECT_EQ(rules.Pro_Fast(p), p == 7 ? 1.05 : 1.0);
    }
    // The bonus passed in comes back unchanged for the matching kind; kinds 0 and 4 match none of
    // the three and give 1.0.
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(rules.Daily_GoldCheck(kind, 1.7f), kind == 1 ? 1.7f : 1.0f);
        EXPECT_EQ(rules.Daily_ExpCheck(kind, 1.7f), kind == 2 ? 1.7f : 1.0f);
        EXPECT_EQ(rules.Daily_AttackCheck(kind, 1.7f), kind == 3 ? 1.7f : 1.0f);
    }
}

// A battle replays only if every roll takes exactly one draw of the shared generator and
// compares it the same way, so each roll is checked against the draws of the same seed.
TEST(BehavierManager, EachRollTakesOneDrawAndComparesItBelowItsFigure) {
    struct Case {
        const char* what;
        std::function<bool()> roll;
        int figure;
    } cases[] = {
        {"frost", [] { return rules.Pro_Freeze(); }, 20},
        {"fire", [] { return rules.Pro_Fire(); }, 40},
        {"poison", [] { return rules.Pro_Poison(); }, 20},
        {"stun", [] { return rules.Pro_Stun(); }, 30},
        {"critical 0", [] { return rules.CriticalCheck(0); }, 0},
        {"critical 13", [] { return rules.CriticalCheck(13); }, 13},
        {"critical 100", [] { return rules.CriticalCheck(100); }, 100},
        {"critical -40", [] { return rules.CriticalCheck(-40); }, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        srand48(2024);
        bool expected[400];
        // The remainder lies between 0 and 99, so a figure of 100 hits on every draw, while 0 and
        // -40 never hit.
        for (bool& e : expected) e = lrand48() % 100 < c.figure;
        // Seeding again rewinds the generator. All expected draws are taken before the first roll,
        // since mixing the two would make them consume each other's numbers.
        srand48(2024);
        int hits = 0, mismatches = 0;
        for (bool e : expected) {
            const bool hit = c.roll();
            mismatches += hit != e ? 1 : 0;
            hits += hit ? 1 : 0;
        }
        EXPECT_EQ(mismatches, 0);
        // Figures strictly between 0 and 100 must produce both outcomes within the 400 draws.
        if (c.figure > 0 && c.figure < 100) {
            EXPECT_GT(hits, 0);
            EXPECT_LT(hits, 400);
        }
    }
}

}  // namespace
