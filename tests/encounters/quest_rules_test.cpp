/*
 * Checks the quest rules as plain functions, without a scene. Times and random draws are passed in
 * as numbers, so the moment of expiry and the edges of each chance band can be tested exactly. The
 * treasure tests go from the kind to the rank to the table row that both select.
 */
#include "encounters/quest_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"

namespace {

QuestRecord Quest(int kills, int needed, int rewarded = 0) {
    QuestRecord q;
    q.kills = kills;
    q.kills_needed = needed;
    q.group = 1;
    q.rewarded = static_cast<uint8_t>(rewarded);
    return q;
}

TEST(QuestRules, ExpireAtTheirSecond) {
    EXPECT_FALSE(QuestExpired(1000, 999));
    EXPECT_TRUE(QuestExpired(1000, 1000));
    EXPECT_TRUE(QuestExpired(1000, 5000));
}

TEST(QuestRules, RewardReadyOnceEveryKillIsDoneAndOnlyOnce) {
    EXPECT_FALSE(QuestRewardReady(Quest(6, 7)));
    EXPECT_TRUE(QuestRewardReady(Quest(7, 7)));
    EXPECT_FALSE(QuestRewardReady(Quest(7, 7, 1)));
}

TEST(QuestRules, TimerCountsDownToTheNextQuestsOnceAllAreComplete) {
    // Kills alone make a quest complete, whether or not its reward was taken; only the third, at 3
    // of 4, keeps the first wording.
    QuestRecord quests[kQuests] = {Quest(7, 7), Quest(5, 5, 1), Quest(3, 4)};
    EXPECT_EQ(QuestTimerText(quests, 7200), "Time left 2:00:00");
    EXPECT_EQ(QuestTimerText(quests, 3661), "Time left 1:01:01");
    quests[2].kills = 4;
    EXPECT_EQ(QuestTimerText(quests, 59), "Next quest 0:00:59");
    // Past the expiry, before the next check draws new quests.
    EXPECT_EQ(QuestTimerText(quests, -5), "Next quest 0:00:00");
}

TEST(QuestRules, KillText) {
    EXPECT_EQ(QuestKillText("Slime", 2, 7), "Slime\n(2/7)");
}

TEST(QuestRules, TreasureKindAndRankBands) {
    struct Case {
        int draw, kind;
    };
    // The draws are the two ends of each band: out of 100, 60 lead to kind 1 and 20 each to kinds
    // 2 and 3.
    for (Case c : {Case{0, 1}, {59, 1}, {60, 2}, {79, 2}, {80, 3}, {99, 3}})
        EXPECT_EQ(TreasureKind(c.draw), c.kind) << c.draw;
    for (Case c :
         {Case{0, 1}, {299, 1}, {300, 2}, {699, 2}, {700, 3}, {969, 3}, {970, 4}, {999, 4}})
        EXPECT_EQ(TreasureRank(c.draw), c.kind) << c.draw;
}

// Kinds 1 and 2 are weapon and armour; any other number is looked up as a helmet. The row must
// exist, since its entry is read directly.
int RankOf(int kind, int row) {
    if (kind == 1) return WeaponRow(row)->rank;
    if (kind == 2) return ArmorRow(row)->rank;
    return HeadRow(row)->rank;
}

TEST(QuestRules, TreasureRowIsTheDrawnRowOfItsRankInTableOrder) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int rank = 1; rank <= 4; ++rank) {
            // Remembers the rows seen, so that only first sightings must ascend; after the wrap
            // the low rows come round again.
            std::set<int> rows;
            int previous = -1;
            for (long draw = 0; draw < 200; ++draw) {
                const int row = TreasureRow(kind, rank, draw);
                ASSERT_GE(row, 0) << kind << " " << rank;
                EXPECT_EQ(RankOf(kind, row), rank);
                // Consecutive draws walk the rows of the rank in order, then wrap.
                if (!rows.count(row)) {
                    EXPECT_GT(row, previous);
                }
                rows.insert(row);
                previous = row;
            }
        }
    EXPECT_EQ(TreasureRow(0, 1, 0), -1);
    EXPECT_EQ(TreasureRow(1, 9, 0), -1);
}

}  // namespace
