#pragma once

#include <string>

#include "content/rewards.h"

// What a finished battle pays, as rules without drawing or saving: the cell of the reward
// table, the gold and action points a reward gives, the chapter's first-clear and replay
// rewards, the chapter achievements and the item a won battle draws. The result popup takes
// the draws from the game's generator in the order the rules below name them and does the
// giving and the showing.

// The reward kind of a won duel: action points (kRewardGold and kRewardItem are the others).
inline constexpr int kRewardActionPoints = 3;

inline constexpr int kDuelWinRewardGold = 500;
inline constexpr int kDuelLossRewardGold = 30;

// The reward table's row for a reward sum (already multiplied by the encounter's factor):
// rows 0-17 up to and including their bound, row 18 below 12762, row 19 the rest.
int RewardTableRow(int rewardSum);
// The column for a roll 0-999: 40, 25, 15, 10, 5, 3 and 2 in a thousand.
int RewardTableColumn(int roll);
// The cell for the sum and the roll.
RewardCell BattleRewardCell(int rewardSum, int roll);

// With nowhere left to put an item (bag and keeping box full) an item reward is paid as gold,
// at the factor that was meant as its rank.
int RewardKindWithRoom(int kind, bool everythingFull);

// Gold paid by a gold reward: the battle's gold times the factor, truncated.
int GoldReward(int gold, float factor);

// Whether a duel's action-point reward rolls at all (only below the maximum), and the points
// it gives for a draw of 1-3: never past the maximum.
bool ActionPointRewardRolls(int current, int maximum);
int ActionPointReward(int current, int maximum, int drawn);

// A chapter stage cleared: the first clear of the frontier stage pays its record and
// advances the frontier; a replay pays one potion when the roll 0-99 is above 89, else the
// stage's replay gold. A stage outside the table pays nothing.
struct ChapterPayment {
    int gold = 0;
    int potions = 0;
    bool advances = false;
};
bool IsFirstClear(int stage, int frontier);
ChapterPayment ChapterClearPayment(int stage, int frontier, int roll);

// The achievement the frontier c unlocks once reached: 7 from 10 stages on, one more per
// ten stages up to 11 from 50 on; 0 below 10.
int ChapterAchievement(int frontier);

// The rows of item kind 1-3 whose rank is `rank`, and the n-th of them (0-based, in table
// order); -1 when there is no such row.
int ItemRowsOfRank(int kind, int rank);
int NthItemRowOfRank(int kind, int rank, int n);

// What a won battle's result gave: the combat log's reward line and the simulator read it.
// kind and factor as the combat log's reward line names them; item_kind 0 when no item.
struct GivenReward {
    bool given = false;
    int kind = 0;
    float factor = 0;
    int amount = 0;
    int item_kind = 0;
    int item_row = -1;
    int item_property = 0;

    // "KIND:ROW:PROPERTY" for an item, empty otherwise.
    std::string ItemText() const;
};
