// Quest drawing, checked against its rules over many seeds rather than against recorded
// draws.
#include <set>
#include <utility>

#include "content/monsters.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state_fixture.h"

namespace statetest {
namespace {

TEST_F(StateTest, QuestRankSettingFollowsTheTierTables) {
    struct Case {
        int tier, selector, group;
    };
    // The selector runs from 0 to 47 and the width of a range sets how often its group comes up:
    // in tier 1, group 1 has 24 of 48 values and group 3 has 10. The cases sit on both sides of
    // the borders, so a range shifted by one fails. In tier 2, for example, 12 still gives group 1
    // and 13 already gives group 2.
    const Case cases[] = {
        // Tier 1: 0-23 -> 1, 24-37 -> 2, 38-47 -> 3.
        {1, 0, 1},
        {1, 23, 1},
        {1, 24, 2},
        {1, 37, 2},
        {1, 38, 3},
        {1, 47, 3},
        // Tier 2.
        {2, 12, 1},
        {2, 13, 2},
        {2, 23, 2},
        {2, 24, 3},
        {2, 33, 3},
        {2, 34, 4},
        {2, 37, 4},
        {2, 38, 5},
        {2, 41, 5},
        {2, 42, 6},
        {2, 44, 6},
        {2, 45, 7},
        {2, 47, 7},
        // Tier 3.
        {3, 6, 1},
        {3, 7, 2},
        {3, 12, 2},
        {3, 13, 3},
        {3, 18, 3},
        {3, 19, 4},
        {3, 23, 4},
        {3, 24, 5},
        {3, 28, 5},
        {3, 29, 6},
        {3, 33, 6},
        {3, 34, 7},
        {3, 37, 7},
        {3, 38, 8},
        {3, 41, 8},
        {3, 42, 9},
        {3, 44, 9},
        {3, 45, 10},
        {3, 47, 10},
        // Any other tier uses the first table.
        {0, 30, 2},
        {7, 40, 3},
        {-1, 5, 1},
    };
    // The table lists the tier first, but QuestRankSetting takes the selector first. Both are
    // ints, so swapping them would compile.
    for (const Case& c : cases)
        EXPECT_EQ(data().QuestRankSetting(c.selector, c.tier), c.group)
            << "tier " << c.tier << " selector " << c.selector;
}

TEST_F(StateTest, QuestNumSettingTakesTheGroupSizeModulus) {
    // The row is the second draw modulo the size of the group. For group 2, 99 gives 99 % 7 = 1, 7
    // wraps to 0, and 6 stays 6 as the last row.
    const int moduli[10] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
    for (int g = 1; g <= 10; ++g) {
        EXPECT_EQ(data().QuestNumSetting(g, 99), 99 % moduli[g - 1]) << g;
        EXPECT_EQ(data().QuestNumSetting(g, moduli[g - 1]), 0) << g;
        EXPECT_EQ(data().QuestNumSetting(g, moduli[g - 1] - 1), moduli[g - 1] - 1) << g;
    }
    // Groups outside 1 to 10 have no modulus and give row 0.
    EXPECT_EQ(data().QuestNumSetting(0, 57), 0);
    EXPECT_EQ(data().QuestNumSetting(11, 57), 0);
    // In C++ -1 % 7 is -1, which would index before the table, so the result has to be lifted into
    // 0 to 6: -1 + 7 = 6.
    EXPECT_EQ(data().QuestNumSetting(2, -1), 6);  // never a negative row
}

struct TierCase {
    int victories;
    int maxGroup;
};
// The saved victories decide how many groups can be drawn: up to 3 below 50, up to 7 below 400,
// and up to 10 from there on. Both sides of each border are listed.
constexpr TierCase kTiers[] = {{0, 3}, {49, 3}, {50, 7}, {399, 7}, {400, 10}, {5000, 10}};

TEST_F(StateTest, DrawnQuestsKeepEveryRule) {
    for (const TierCase& t : kTiers) {
        data().TutoWinSave(t.victories);
        std::set<std::pair<int, int>> seen;
        // 300 seeds with three quests each make 900 draws per case, enough for even the rarest
        // monster to turn up. The seeds are fixed, so a failure can be repeated from its trace.
        for (long seed = 1; seed <= 300; ++seed) {
            srand48(seed);
            // Leftover progress is planted so that the zero checks below prove the draw clears it.
            quest_info[0].kills = 3;
            quest_info[1].rewarded = 1;
            data().QuestSetting();
            for (int i = 0; i < kQuests; ++i) {
                const QuestRecord& q = quest_info[i];
                SCOPED_TRACE(testing::Message()
                             << "V " << t.victories << " seed " << seed << " quest " << i);
                ASSERT_GE(q.group, 1);
                ASSERT_LE(q.group, t.maxGroup);
                ASSERT_GE(q.number, 0);
                ASSERT_LT(q.number, MonsterRowCount(q.group));
                // Higher groups need fewer kills, by integer division: group 1 gives 21 / 3 = 7,
                // group 2 gives 21 / 4 = 5 and group 10 gives 21 / 12 = 1.
                EXPECT_EQ(q.kills_needed, 21 / (q.group + 2));
                EXPECT_EQ(q.kills, 0);
                EXPECT_EQ(q.rewarded, 0);
                // Two quests may share a group or a row number, but not both.
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(quest_info[j].group == q.group &&
                                 quest_info[j].number == q.number);
                seen.insert({q.group, q.number});
            }
        }
        // Every monster of the tier's groups can be wanted.
        int reachable = 0;
        // The sum is 6 + 7 + 8 = 21 for three groups, 51 for seven and 64 for ten. The range
        // checks above keep other pairs out of the set, so equal sizes mean that no monster is
        // missing.
        for (int g = 1; g <= t.maxGroup; ++g) reachable += MonsterRowCount(g);
        EXPECT_EQ(static_cast<int>(seen.size()), reachable) << "V " << t.victories;
    }
    // A first-tier quest needs 7, 5 or 4 kills.
    data().TutoWinSave(0);
    data().QuestSetting();
    for (const QuestRecord& q : quest_info)
        EXPECT_TRUE(q.kills_needed == 7 || q.kills_needed == 5 || q.kills_needed == 4);
}

TEST_F(StateTest, NewQuestsAvoidTheQuestsTheyReplace) {
    // While quest 0 is drawn, quests 1 and 2 still hold the old quests; with only the 21
    // monsters of groups 1-3 to choose from, a clash comes up within a few seeds.
    int clashesAvoided = 0;
    for (long seed = 1; seed <= 200; ++seed) {
        // The old quests are group 1 row 0 and group 1 row 1, each needing 7 kills.
        quest_info[1] = {0, 7, 1, 0, 0};
        quest_info[2] = {0, 7, 1, 1, 0};
        srand48(seed);
        // Repeats the first two draws of QuestSetting to learn whether this seed would hit an old
        // quest. With no victories saved, a selector below 24 means group 1, which has 6 rows.
        // Selector 10 and row draw 61 would clash, as 61 % 6 = 1.
        const long firstSelector = lrand48() % 48;
        const long firstRow = lrand48() % 100;
        const bool firstDrawClashes =
            firstSelector < 24 && (firstRow % 6 == 0 || firstRow % 6 == 1);
        // The two draws above moved the generator on, so it is seeded again to let QuestSetting
        // see the same numbers.
        srand48(seed);
        data().QuestSetting();
        const QuestRecord& q = quest_info[0];
        EXPECT_FALSE(q.group == 1 && (q.number == 0 || q.number == 1)) << seed;
        if (firstDrawClashes) ++clashesAvoided;
    }
    // Without a single clash the loop would prove nothing. About one seed in six is expected to
    // clash: 24 of 48 selectors times 34 of 100 row draws.
    EXPECT_GT(clashesAvoided, 0);
}

TEST_F(StateTest, QuestSettingSavesTheExpiryAndTheQuests) {
    data().QuestSetting();
    // The quests expire 7200 seconds, two hours, after they are drawn.
    EXPECT_EQ(store().getString(save_keys::kQuestTime), std::to_string(kNow + 7200));
    const QuestRecord drawn[3] = {quest_info[0], quest_info[1], quest_info[2]};
    // Clears the records in memory but not the store, so what is compared below can only come from
    // the save. The copies in drawn are taken first for that reason.
    ResetGameState();
    EXPECT_EQ(data().QuestTimeLoad(), kNow + 7200);
    for (int i = 0; i < kQuests; ++i) {
        EXPECT_EQ(quest_info[i].group, drawn[i].group);
        EXPECT_EQ(quest_info[i].number, drawn[i].number);
        EXPECT_EQ(quest_info[i].kills_needed, drawn[i].kills_needed);
    }
    // Saved progress comes back too.
    quest_info[1].kills = quest_info[1].kills_needed;
    quest_info[1].rewarded = 1;
    data().QuestDataSave();
    ResetGameState();
    data().QuestTimeLoad();
    EXPECT_EQ(quest_info[1].kills, drawn[1].kills_needed);
    EXPECT_EQ(quest_info[1].rewarded, 1);
}

}  // namespace
}  // namespace statetest
