#pragma once

#include <array>

#include "content/table_sizes.h"

inline constexpr int kRewardGold = 1;  // the battle's gold times factor
inline constexpr int kRewardItem = 2;  // one item of rank factor (a whole number 1-5)

struct RewardCell {
    int reward_kind;  // kRewardGold or kRewardItem
    float factor;
};

using RewardRow = std::array<RewardCell, content::kRewardColumns>;

extern const std::array<RewardRow, content::kRewardRows> i_RewardInfo;

// The cell, or nullptr when (row, column) is outside the table.
const RewardCell* RewardAt(int row, int column);
