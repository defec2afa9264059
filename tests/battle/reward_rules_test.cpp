/*
 * Checks the battle reward and experience rules with fixed inputs in place of random rolls. A sum
 * picks a row of the reward table and a roll picks a column; the cell found there gives a kind and
 * a factor, which the later rules turn into gold, action points or an item. Chapter clears are
 * paid by stage, frontier and roll. The experience tests step a bar until it reports Done, so a
 * bar must carry its level, exp and remaining amount between calls.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/battle_rewards.h"
#include "battle/exp_bar.h"
#include "content/chapters.h"
#include "economy/item_tables.h"
#include "state/record_rules.h"

namespace {

// An input and its expected result. The column test reuses it with a roll in sum and a column in
// row, and the achievement test with a frontier in sum and an achievement number in row.
struct RowCase {
    int sum;
    int row;
};

// Bounds are inclusive: 150 still belongs to row 0 and 151 starts row 1. Sums above the last
// bound, 12761, stay in row 19 however large they are.
TEST(RewardRules, TheRowIsTheFirstBoundTheSumDoesNotExceed) {
    const RowCase cases[] = {{0, 0},     {150, 0},   {151, 1},    {192, 1},    {193, 2},
                             {246, 2},   {247, 3},   {1081, 8},   {1082, 9},   {7788, 16},
                             {9969, 17}, {9970, 18}, {12761, 18}, {12762, 19}, {1'000'000, 19}};
    for (const RowCase& c : cases) EXPECT_EQ(RewardTableRow(c.sum), c.row) << c.sum;
}

TEST(RewardRules, TheColumnsTakeTheirShareOfAThousandRolls) {
    // Both sides of each border are listed, since a column starts exactly on its border: roll 399
    // is column 0 and roll 400 is column 1.
    const RowCase edges[] = {{0, 0},   {399, 0}, {400, 1}, {649, 1}, {650, 2}, {799, 2}, {800, 3},
                             {899, 3}, {900, 4}, {949, 4}, {950, 5}, {979, 5}, {980, 6}, {999, 6}};
    for (const RowCase& c : edges) EXPECT_EQ(RewardTableColumn(c.sum), c.row) << c.sum;
    std::array<int, 7> share{};
    // The column is used directly as an index, so it must stay within 0 to 6 for rolls 0 to 999.
    for (int roll = 0; roll < 1000; ++roll) ++share[RewardTableColumn(roll)];
    EXPECT_EQ(share, (std::array<int, 7>{400, 250, 150, 100, 50, 30, 20}));
}

TEST(RewardRules, TheCellComesFromTheRowAndTheColumn) {
    // Row 19 column 6 is gold times 6; row 0 column 1 an item of rank 1.
    const RewardCell top = BattleRewardCell(12762, 999);
    EXPECT_EQ(top.reward_kind, kRewardGold);
    EXPECT_FLOAT_EQ(top.factor, 6);
    const RewardCell item = BattleRewardCell(150, 400);
    EXPECT_EQ(item.reward_kind, kRewardItem);
    EXPECT_FLOAT_EQ(item.factor, 1);
    const RewardCell next = BattleRewardCell(151, 400);  // row 1 column 1: also an item
    EXPECT_EQ(next.reward_kind, kRewardItem);
    // Roll 800 is the first of column 3. Raising the sum from 150 to 151 keeps that column and
    // moves one row down, which changes the cell from a factor of 1.2 to an item.
    EXPECT_FLOAT_EQ(BattleRewardCell(150, 800).factor, 1.2f);  // row 0 column 3
    EXPECT_FLOAT_EQ(BattleRewardCell(151, 800).factor, 1.0f);  // row 1 column 3: item rank 1
    EXPECT_EQ(BattleRewardCell(151, 800).reward_kind, kRewardItem);
}

TEST(RewardRules, AnItemWithNowhereToGoIsPaidAsGoldButActionPointsStay) {
    EXPECT_EQ(RewardKindWithRoom(kRewardItem, true), kRewardGold);
    EXPECT_EQ(RewardKindWithRoom(kRewardItem, false), kRewardItem);
    EXPECT_EQ(RewardKindWithRoom(kRewardGold, true), kRewardGold);
    EXPECT_EQ(RewardKindWithRoom(kRewardActionPoints, true), kRewardActionPoints);
}

TEST(RewardRules, GoldRewardsTruncateTheProduct) {
    EXPECT_EQ(GoldReward(131, 4), 524);
    // 13 times 1.5 is 19.5, and the half is cut off rather than rounded up.
    EXPECT_EQ(GoldReward(13, 1.5f), 19);
    EXPECT_EQ(GoldReward(10, 0.8f), 8);
    EXPECT_EQ(GoldReward(5, 1.2f), 6);
    EXPECT_EQ(GoldReward(0, 6), 0);
    // The product would be 5,400,000,000, more than a 32-bit int can hold, so the result is held
    // at the limit.
    EXPECT_EQ(GoldReward(900'000'000, 6), kAmountLimit);
}

TEST(RewardRules, ActionPointsNeverPassTheMaximum) {
    EXPECT_FALSE(ActionPointRewardRolls(100, 100));
    EXPECT_EQ(ActionPointReward(100, 100, 3), 0);
    // A player already above the maximum gets 0, not the negative room of -20.
    EXPECT_EQ(ActionPointReward(120, 100, 3), 0);
    EXPECT_TRUE(ActionPointRewardRolls(99, 100));
    // Only one point of room is left, so one of the three is granted.
    EXPECT_EQ(ActionPointReward(99, 100, 3), 1);
    EXPECT_EQ(ActionPointReward(50, 100, 2), 2);
}

struct ChapterCase {
    const char* what;
    int stage, frontier, roll;
    int gold, potions;
    bool advances;
};

TEST(RewardRules, ChapterClears) {
    // The roll matters only on a replay: below 90 it pays the replay gold, from 90 on a potion.
    // Stage 80 equals its frontier yet neither pays nor advances, because it has no table row.
    const ChapterCase cases[] = {
        {"first clear of a potion stage", 0, 0, 99, 0, 1, true},
        {"first clear of a gold stage", 1, 1, 99, 3000, 0, true},
        {"last digit 9 pays two potions", 9, 9, 0, 0, 2, true},
        {"stage 49 pays three", 49, 49, 0, 0, 3, true},
        {"replay, roll 89: gold", 4, 10, 89, 2900, 0, false},
        {"replay, roll 90: a potion", 4, 10, 90, 0, 1, false},
        {"a stage beyond the table", 80, 80, 0, 0, 0, false},
        {"a stage before the table", -1, 0, 0, 0, 0, false},
    };
    for (const ChapterCase& c : cases) {
        const ChapterPayment pay = ChapterClearPayment(c.stage, c.frontier, c.roll);
        EXPECT_EQ(pay.gold, c.gold) << c.what;
        EXPECT_EQ(pay.potions, c.potions) << c.what;
        EXPECT_EQ(pay.advances, c.advances) << c.what;
    }
}

// Nothing is earned before frontier 10. From there each ten stages give the next number, 7 to 11,
// and 11 holds from 50 up to 80.
TEST(RewardRules, ChapterAchievementsByTheNewFrontier) {
    const RowCase cases[] = {{0, 0},  {9, 0},   {10, 7},  {19, 7},  {20, 8}, {30, 9},
                             {39, 9}, {40, 10}, {49, 10}, {50, 11}, {80, 11}};
    for (const RowCase& c : cases) EXPECT_EQ(ChapterAchievement(c.sum), c.row) << c.sum;
}

TEST(RewardRules, EveryRankOfEveryKindHasRowsAndTheNthIsOfThatRank) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int rank = 1; rank <= 5; ++rank) {
            const int n = ItemRowsOfRank(kind, rank);
            // Without this check a rank with no rows would skip the inner loop and pass unnoticed.
            EXPECT_GT(n, 0) << kind << " " << rank;
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(ItemRank(kind, NthItemRowOfRank(kind, rank, i)), rank);
            // Positions count from zero, so n is the first one past the end.
            EXPECT_EQ(NthItemRowOfRank(kind, rank, n), -1);
        }
    EXPECT_EQ(ItemRowsOfRank(4, 1), 0);
    EXPECT_EQ(ItemRowsOfRank(1, 6), 0);
}

TEST(RewardRules, TheGivenItemReadsAsKindRowProperty) {
    // A fresh reward holds no item and must read as empty text, not as zeros joined by colons.
    GivenReward r;
    EXPECT_EQ(r.ItemText(), "");
    r.item_kind = 3;
    r.item_row = 41;
    r.item_property = 5;
    EXPECT_EQ(r.ItemText(), "3:41:5");
}

// Runs the bar to its end; returns the level-ups.
int RunBar(ExpBar& bar, int* steps = nullptr) {
    int levels = 0, n = 0;
    // Done ends the loop before ++n, so the closing call is not counted as a step. A bar that
    // never reported Done would hang here.
    for (ExpStep s; (s = StepExpBar(bar)) != ExpStep::Done; ++n) levels += s == ExpStep::LevelUp;
    if (steps != nullptr) *steps = n;
    return levels;
}

TEST(ExpBarRule, ATenthOfTheRestFlowsInEachTick) {
    ExpBar bar{1, 0, 100};
    EXPECT_EQ(StepExpBar(bar), ExpStep::Filled);
    EXPECT_EQ(bar.exp, 10);
    EXPECT_EQ(bar.remaining, 90);
    // The tenth is taken from what is left, not from the starting amount: 90 / 10 adds 9, giving
    // 19.
    EXPECT_EQ(StepExpBar(bar), ExpStep::Filled);
    EXPECT_EQ(bar.exp, 19);
    bar = {1, 0, 9};
    EXPECT_EQ(StepExpBar(bar), ExpStep::Filled);
    EXPECT_EQ(bar.exp, 9) << "less than ten flows in at once";
    EXPECT_EQ(StepExpBar(bar), ExpStep::Done);
    bar = {1, 0, 0};
    EXPECT_EQ(StepExpBar(bar), ExpStep::Done);
}

TEST(ExpBarRule, TwoLevelsInOneRunLeaveTheRestInTheBar) {
    // Level 1 needs 600 and level 2 needs 1400, so 2037 points flow in and 37 remain for level 3.
    ExpBar bar{1, 0, ExpToNextLevel(1) + ExpToNextLevel(2) + 37};
    EXPECT_EQ(RunBar(bar), 2);
    EXPECT_EQ(bar.level, 3);
    EXPECT_EQ(bar.exp, 37);
    EXPECT_EQ(bar.remaining, 0);
}

TEST(ExpBarRule, ALevelUpSpendsOnlyWhatTheBarLacked) {
    ExpBar bar{2, 1390, 200};  // 10 short of level 3; a step of 20 does not fit
    EXPECT_EQ(StepExpBar(bar), ExpStep::LevelUp);
    EXPECT_EQ(bar.level, 3);
    EXPECT_EQ(bar.exp, 0);
    // Charging the full step of 20 would lose 10 points; only the missing 10 are taken from 200.
    EXPECT_EQ(bar.remaining, 190);
}

TEST(ExpBarRule, ABarFilledToTheBrimIsTheNextLevel) {
    ExpBar bar{1, 599, 1};
    // 599 + 1 equals the 600 needed. Reaching the need already levels up, so a bar never rests
    // completely full.
    EXPECT_EQ(StepExpBar(bar), ExpStep::LevelUp);
    EXPECT_EQ(bar.level, 2);
    EXPECT_EQ(bar.exp, 0);
    EXPECT_EQ(StepExpBar(bar), ExpStep::Done);
}

TEST(ExpBarRule, AtTheHighestLevelTheBarStopsShortAndTheRestIsDropped) {
    ExpBar bar{kMaxLevel, ExpToNextLevel(kMaxLevel) - 5, 100};
    EXPECT_EQ(RunBar(bar), 0);
    EXPECT_EQ(bar.level, kMaxLevel);
    // Only 4 of the 100 points fit, since the bar halts one below the need and there is no higher
    // level to roll over into.
    EXPECT_EQ(bar.exp, ExpToNextLevel(kMaxLevel) - 1);
}

TEST(ExpBarRule, AnyAmountEndsWithEverythingInTheCurve) {
    // Whatever the amount, level and bar together hold exactly what flowed in.
    for (int amount : {1, 599, 600, 601, 2036, 2037, 55'555, 1'234'567}) {
        ExpBar bar{1, 0, amount};
        int steps = 0;
        RunBar(bar, &steps);
        long long total = bar.exp;
        // Adds back the cost of each finished level: 601 ends as level 2 with 1 in the bar, and
        // 600 + 1 gives the amount again.
        for (int l = 1; l < bar.level; ++l) total += ExpToNextLevel(l);
        EXPECT_EQ(total, amount) << amount;
        EXPECT_LT(bar.exp, ExpToNextLevel(bar.level)) << amount;
        // Bounds the number of ticks, so a large amount cannot keep the bar running for long.
        EXPECT_LT(steps, 400) << amount;
    }
}

TEST(ExpBarRule, TheBarScaleAndTheActionPointMaximum) {
    EXPECT_FLOAT_EQ(ExpBarScale(1, 300), 0.5f);
    EXPECT_FLOAT_EQ(ExpBarScale(3, 0), 0);
    EXPECT_EQ(ActionPointMaximum(1), 100);
    EXPECT_EQ(ActionPointMaximum(2), 102);
    // The maximum starts at 100 and grows by 2 a level: 100 + 29 * 2 = 158.
    EXPECT_EQ(ActionPointMaximum(30), 158);
}

}  // namespace
