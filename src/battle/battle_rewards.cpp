/*
 * Turns a battle's numbers into what it pays, without touching any saved state. The reward sum
 * picks a table row and a roll picks a column, and the cell there gives a kind and a factor;
 * RewardKindWithRoom settles the kind, GoldReward or the item lookups what is given. Chapter
 * stages take their own path through ChapterClearPayment. Rolls come in as arguments, so the
 * caller owns the generator.
 */
#include "battle/battle_rewards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/armours.h"
#include "content/chapters.h"
#include "content/helmets.h"
#include "content/weapons.h"
#include "state/record_rules.h"

namespace {

// The highest reward sum each of rows 0-17 takes; row 18 takes what stays below
// kLastBandEnd, row 19 everything above.
constexpr std::array<int, 18> kRowBounds = {150,  192,  246,  315,  403,  515,  660,  844,  1081,
                                            1384, 1771, 2267, 2901, 3714, 4754, 6085, 7788, 9969};
constexpr int kLastBandEnd = 12762;

struct ColumnBand {
    int below;  // the first roll the column no longer takes
    int column;
};
// 40, 25, 15, 10, 5, 3 and 2 in a thousand.
constexpr std::array<ColumnBand, 6> kColumnBands = {
    {{400, 0}, {650, 1}, {800, 2}, {900, 3}, {950, 4}, {980, 5}}};
constexpr int kLastColumn = 6;

constexpr int kReplayPotionAbove = 89;  // a roll 0-99 above this pays a potion on a replay

struct AchievementStep {
    int from;
    int achievement;
};
// Highest threshold first, because ChapterAchievement stops at the first match: frontier 37 skips
// 50 and 40 and gets 9.
constexpr std::array<AchievementStep, 5> kChapterAchievements = {
    {{50, 11}, {40, 10}, {30, 9}, {20, 8}, {10, 7}}};

template <class Table>
int nthOfRank(const Table& table, int rank, int n) {
    // `seen` counts the matching rows already passed, so an n at or past countOfRank's result, or
    // a negative one, runs off the end to -1.
    int seen = 0;
    for (size_t row = 0; row < table.size(); ++row) {
        if (table[row].rank != rank) continue;
        if (seen == n) return static_cast<int>(row);
        ++seen;
    }
    return -1;
}

template <class Table>
int countOfRank(const Table& table, int rank) {
    int n = 0;
    for (const auto& r : table) n += r.rank == rank;
    return n;
}

}  // namespace

int RewardTableRow(int rewardSum) {
    // Bounds are inclusive: a sum of 150 stays in row 0, 151 moves to row 1.
    for (size_t row = 0; row < kRowBounds.size(); ++row)
        if (rewardSum <= kRowBounds[row]) return static_cast<int>(row);
    return rewardSum < kLastBandEnd ? 18 : 19;
}

int RewardTableColumn(int roll) {
    // Bounds are cumulative and ascending, and the first one above the roll wins: 399 gives column
    // 0, 400 gives column 1, and 980-999 pass them all to kLastColumn.
    for (const ColumnBand& band : kColumnBands)
        if (roll < band.below) return band.column;
    return kLastColumn;
}

RewardCell BattleRewardCell(int rewardSum, int roll) {
    const RewardCell* cell = RewardAt(RewardTableRow(rewardSum), RewardTableColumn(roll));
    return cell != nullptr ? *cell : RewardCell{kRewardGold, 1.0f};
}

int RewardKindWithRoom(int kind, bool everythingFull) {
    // Action points take no bag space, so a full bag leaves them alone.
    return everythingFull && kind != kRewardActionPoints ? kRewardGold : kind;
}

int GoldReward(int gold, float factor) {
    // The product stays a long long until ClampAmount, so one beyond int is not cut first; 101
    // gold at 1.5 gives 151.
    return ClampAmount(static_cast<long long>(
        std::trunc(static_cast<double>(gold) * static_cast<double>(factor))));
}

bool ActionPointRewardRolls(int current, int maximum) {
    return current < maximum;
}

int ActionPointReward(int current, int maximum, int drawn) {
    if (!ActionPointRewardRolls(current, maximum) || drawn < 0) return 0;
    return std::min(drawn, maximum - current);
}

bool IsFirstClear(int stage, int frontier) {
    return stage == frontier;
}

ChapterPayment ChapterClearPayment(int stage, int frontier, int roll) {
    ChapterPayment pay;
    const ChapterReward* record = ChapterRewardRow(stage);
    if (record == nullptr) return pay;
    // A first clear ignores the roll, and it advances even when the record's kind is neither gold
    // nor potions.
    if (IsFirstClear(stage, frontier)) {
        pay.advances = true;
        if (record->reward_kind == kChapterRewardGold) pay.gold = record->reward_amount;
        if (record->reward_kind == kChapterRewardPotions) pay.potions = record->reward_amount;
        return pay;
    }
    if (roll > kReplayPotionAbove)
        pay.potions = 1;
    else
        pay.gold = record->replay_gold;
    return pay;
}

int ChapterAchievement(int frontier) {
    for (const AchievementStep& step : kChapterAchievements)
        if (frontier >= step.from) return step.achievement;
    return 0;
}

int ItemRowsOfRank(int kind, int rank) {
    switch (kind) {
        case 1:
            return countOfRank(i_WeaponInfo, rank);
        case 2:
            return countOfRank(i_ArmorInfo, rank);
        case 3:
            return countOfRank(i_HeadInfo, rank);
        default:
            return 0;
    }
}

int NthItemRowOfRank(int kind, int rank, int n) {
    switch (kind) {
        case 1:
            return nthOfRank(i_WeaponInfo, rank, n);
        case 2:
            return nthOfRank(i_ArmorInfo, rank, n);
        case 3:
            return nthOfRank(i_HeadInfo, rank, n);
        default:
            return -1;
    }
}

std::string GivenReward::ItemText() const {
    if (item_kind == 0) return {};
    return std::to_string(item_kind) + ":" + std::to_string(item_row) + ":" +
           std::to_string(item_property);
}
