/*
 * Holds the quest page's and the treasure box's decisions apart from drawing and dice. Times,
 * records and random draws come in as arguments, so equal input gives equal answers. A treasure
 * takes three steps: TreasureKind, then TreasureRank, then TreasureRow, which needs both earlier
 * results.
 */
#include "encounters/quest_rules.h"

#include <algorithm>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "state/record_rules.h"

namespace {

int RowRank(int kind, int row) {
    switch (kind) {
        case 1:
            // A missing row reads as rank 0, which TreasureRank never returns, so it cannot be
            // picked for a rolled rank.
            return WeaponRow(row) != nullptr ? WeaponRow(row)->rank : 0;
        case 2:
            return ArmorRow(row) != nullptr ? ArmorRow(row)->rank : 0;
        case 3:
            return HeadRow(row) != nullptr ? HeadRow(row)->rank : 0;
        default:
            return 0;
    }
}

}  // namespace

bool QuestExpired(int64_t expiry, int64_t now) {
    return now >= expiry;
}

bool QuestRewardReady(const QuestRecord& quest) {
    return quest.kills >= quest.kills_needed && quest.rewarded == 0;
}

bool AllQuestsComplete(const QuestRecord (&quests)[kQuests]) {
    return std::all_of(std::begin(quests), std::end(quests),
                       [](const QuestRecord& q) { return q.kills == q.kills_needed; });
}

std::string QuestTimerText(const QuestRecord (&quests)[kQuests], int64_t secondsLeft) {
    // Two hours at most in the normal course; the clamp keeps a clock set far back readable.
    const int s = static_cast<int>(std::clamp<int64_t>(secondsLeft, 0, 99 * 3600 + 3599));
    // 3725 seconds show as 1:02:05.
    return NumberedText(
        AllQuestsComplete(quests) ? "Next quest %d:%02d:%02d" : "Time left %d:%02d:%02d", s / 3600,
        (s / 60) % 60, s % 60);
}

std::string QuestKillText(const std::string& name, int kills, int needed) {
    return name + "\n" + NumberedText("(%d/%d)", kills, needed);
}

int TreasureKind(int x) {
    // The chances are 60 % weapon, 20 % armour and 20 % helmet.
    if (x < 60) return 1;
    if (x < 80) return 2;
    return 3;
}

int TreasureRank(int y) {
    // Ranks 1 to 4 come up in 30, 40, 27 and 3 of 100 boxes.
    if (y < 300) return 1;
    if (y < 700) return 2;
    if (y < 970) return 3;
    return 4;
}

int TreasureRow(int kind, int rank, long draw) {
    const int rows = EquipmentRows(kind);
    int n = 0;
    for (int row = 0; row < rows; ++row)
        if (RowRank(kind, row) == rank) ++n;
    // Leaving here also keeps the remainder below from dividing by zero.
    if (n == 0) return -1;
    // Keeps a negative draw in range: with n = 3, a draw of -1 picks match 2.
    const long wanted = ((draw % n) + n) % n;
    for (int row = 0, seen = 0; row < rows; ++row) {
        if (RowRank(kind, row) != rank) continue;
        // seen counts the matches before this row, so the first match answers wanted = 0.
        if (seen++ == wanted) return row;
    }
    return -1;
}
