// The one experience curve: what the knight needs for the next level.
#include <gtest/gtest.h>

#include <climits>

#include "state/record_rules.h"

namespace {

TEST(ExperienceCurve, LevelSquaredTimesHundredPlusLevelTimesFiveHundred) {
    struct Case {
        int level;
        int needed;
    };
    const Case cases[] = {
        {0, 0},
        {1, 600},
        {2, 1'400},
        {10, 15'000},
        {kMaxLevel, 100'299'600},  // the highest level a saved game holds
    };
    for (const Case& c : cases) EXPECT_EQ(ExpToNextLevel(c.level), c.needed) << c.level;
}

TEST(ExperienceCurve, ALevelPastAnySavedGameDoesNotOverflow) {
    EXPECT_EQ(ExpToNextLevel(100'000), INT_MAX);
    EXPECT_GT(ExpToNextLevel(4'600), 0);  // 2,118,300,000: still inside int
    EXPECT_LT(ExpToNextLevel(-1), 0);     // no level is negative; callers treat <= 0 as none
}

}  // namespace
