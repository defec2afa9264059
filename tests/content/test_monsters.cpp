/*
 * Checks the ten monster tables and the lookups over them. Groups count from one and monster
 * numbers from zero, and the groups differ in length, so a valid number depends on its group.
 * FindMonster reports a missing monster as null, while MonsterRow returns a blank row instead; the
 * tests hold both to the same answer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "content/monsters.h"

namespace {

TEST(Monsters, GroupRowCounts) {
    // Indexed by group - 1, so the first entry, 6, belongs to group 1.
    const int expected[content::kMonsterGroups] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
    int total = 0;
    for (int group = 1; group <= content::kMonsterGroups; ++group) {
        SCOPED_TRACE(group);
        EXPECT_EQ(MonsterRowCount(group), expected[group - 1]);
        EXPECT_EQ(content::kMonsterRowsPerGroup[group - 1], expected[group - 1]);
        EXPECT_EQ(MonsterGroup(group).size(), static_cast<size_t>(expected[group - 1]));
        total += MonsterRowCount(group);
    }
    // The ten group sizes must add up to the total row count, 64.
    EXPECT_EQ(total, content::kMonsterRows);
    EXPECT_EQ(i_Monster1Info.size(), 6u);
    EXPECT_EQ(i_Monster4Info.size(), 9u);
    EXPECT_EQ(i_Monster10Info.size(), 4u);
}

TEST(Monsters, EveryRowCarriesItsGroupAndAValidAttackKind) {
    for (int group = 1; group <= content::kMonsterGroups; ++group) {
        for (const MonsterInfo& m : MonsterGroup(group)) {
            SCOPED_TRACE(m.name_en);
            EXPECT_EQ(m.group, group);
            EXPECT_EQ(m.reserved, 0);
            // Valid attack kinds form two ranges, 1 to 8 and 11 to 15; 9 and 10 are not used by
            // any row.
            EXPECT_TRUE((m.attack_kind >= 1 && m.attack_kind <= 8) ||
                        (m.attack_kind >= 11 && m.attack_kind <= 15));
            EXPECT_TRUE(m.is_large == 0 || m.is_large == 1);
            EXPECT_GT(m.hp, 0);
            EXPECT_GT(m.reward, 0);
        }
    }
}

TEST(Monsters, SpotRows) {
    struct Case {
        int group, number, hp, attack, defence;
        float speed;
        int critical, attack_kind, reward, is_large;
        const char *ko, *en, *ja;
    };
    // Number is the position within the group, so group 10 number 3 is the last of its four rows.
    // Some names contain a line break, which is part of the expected text.
    const Case cases[] = {
        {1, 0, 5, 3, 2, 6.0f, 7, 6, 40, 0, "슬라임", "Slime", "スライム"},
        {1, 2, 2, 42, 1, 0.5f, 7, 5, 56, 0, "블러드슬라임", "Bloodslime", "ブラッド\nスライム"},
        {4, 2, 142, 46, 5, 0.8f, 11, 1, 336, 0, "오크도끼병", "Orc Axer", "オーク\nバーサーカー"},
        {4, 7, 371, 10, 1, 0.4f, 9, 6, 396, 1, "클레이골램", "Claygolem", "クレイゴーレム"},
        {5, 2, 54, 39, 3, 21.8f, 13, 4, 493, 0, "트롤창병", "Troll\n spearman",
         "トロール\nランサー"},
        {8, 4, 495, 92, 15, 9.3f, 15, 1, 1040, 0, "스켈레톤전사", "Skeleton\nKnight",
         "スケルトンナイト"},
        {10, 3, 1236, 32, 13, 21.2f, 10, 1, 1360, 1, "이프리트", "Ifrit", "イフリート"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "-" << c.number);
        const MonsterInfo* m = FindMonster(c.group, c.number);
        // Ends the test before the null pointer would be read below.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->hp, c.hp);
        EXPECT_EQ(m->attack, c.attack);
        EXPECT_EQ(m->defence, c.defence);
        EXPECT_EQ(m->speed, c.speed);
        EXPECT_EQ(m->critical, c.critical);
        EXPECT_EQ(m->attack_kind, c.attack_kind);
        EXPECT_EQ(m->reward, c.reward);
        EXPECT_EQ(m->is_large, c.is_large);
        EXPECT_STREQ(m->name_ko, c.ko);
        EXPECT_STREQ(m->name_en, c.en);
        EXPECT_STREQ(m->name_ja, c.ja);
    }
}

TEST(Monsters, LookupsOutsideTheTablesGiveNoMonster) {
    struct Case {
        int group, number;
        bool exists;
    };
    // Each limit is tried from both sides: group 4 has nine rows, so number 8 exists and 9 does
    // not. The int extremes would overflow or index far away if the range were not checked before
    // any arithmetic.
    const Case cases[] = {{1, 0, true},       {1, 5, true},   {1, 6, false},  {1, -1, false},
                          {0, 0, false},      {11, 0, false}, {-3, 0, false}, {4, 8, true},
                          {4, 9, false},      {10, 3, true},  {10, 4, false}, {INT_MAX, 0, false},
                          {2, INT_MIN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "-" << c.number);
        EXPECT_EQ(FindMonster(c.group, c.number) != nullptr, c.exists);
        const MonsterInfo& row = MonsterRow(c.group, c.number);
        if (c.exists) {
            // Both lookups must reach the same stored row, which only an address comparison can
            // show.
            EXPECT_EQ(&row, FindMonster(c.group, c.number));
            EXPECT_EQ(row.group, c.group);
        } else {
            // Real rows carry a group from 1 to 10, so group 0 marks the blank row. Its name is an
            // empty string rather than null and can be read as usual.
            EXPECT_EQ(row.group, 0);
            EXPECT_EQ(row.hp, 0);
            EXPECT_STREQ(row.name_en, "");
        }
    }
    EXPECT_EQ(MonsterRowCount(0), 0);
    EXPECT_EQ(MonsterRowCount(11), 0);
    // An unknown group gives an empty range, so a loop over it simply does nothing.
    EXPECT_TRUE(MonsterGroup(-1).empty());
}

}  // namespace
