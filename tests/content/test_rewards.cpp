/*
 * Checks the battle reward table, where a row and a column select a cell holding a kind and a
 * factor. The factor means different things by kind: a multiplier for gold, an item rank for
 * items, so the tests apply different limits to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/rewards.h"

namespace {

TEST(BattleRewards, ItemCellsCarryAWholeRank) {
    for (int row = 0; row < content::kRewardRows; ++row) {
        for (int col = 0; col < content::kRewardColumns; ++col) {
            SCOPED_TRACE(testing::Message() << row << "," << col);
            const RewardCell& c = i_RewardInfo[row][col];
            ASSERT_TRUE(c.reward_kind == kRewardGold || c.reward_kind == kRewardItem);
            if (c.reward_kind == kRewardItem) {
                // A rank is stored as a float, so it must have no fraction: 3.0 is valid for an
                // item, 1.5 only for gold.
                EXPECT_EQ(c.factor, std::floor(c.factor));
                EXPECT_GE(c.factor, 1.0f);
                EXPECT_LE(c.factor, 5.0f);
            } else {
                EXPECT_GT(c.factor, 0.0f);
            }
        }
    }
}

TEST(BattleRewards, SpotCells) {
    struct Case {
        int row, col, kind;
        float factor;
    };
    const Case cases[] = {{0, 0, 1, 1.0f},  {0, 2, 1, 0.8f},  {1, 4, 1, 1.5f},  {6, 0, 2, 1.0f},
                          {10, 3, 2, 3.0f}, {12, 6, 2, 4.0f}, {13, 6, 1, 5.0f}, {15, 6, 2, 5.0f},
                          {18, 6, 1, 6.0f}, {19, 0, 2, 3.0f}, {19, 4, 2, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        const RewardCell* cell = RewardAt(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->reward_kind, c.kind);
        EXPECT_EQ(cell->factor, c.factor);
    }
}

TEST(BattleRewards, CheckedLookups) {
    // Covers both ends of each index, then both too large at once; the last valid cell is row 19,
    // column 6.
    const int outside[][2] = {{-1, 0}, {20, 0}, {0, -1}, {0, 7}, {20, 7}};
    for (const auto& rc : outside) EXPECT_EQ(RewardAt(rc[0], rc[1]), nullptr);
    EXPECT_EQ(RewardAt(19, 6), &i_RewardInfo[19][6]);
}

}  // namespace
