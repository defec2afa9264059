/*
 * Checks the chapter tables, which give three monsters and one reward per stage, against the
 * monster tables and known rows. Stages count from zero, while the monster numbers stored in a
 * chapter count from one, so 1 is subtracted before a monster lookup. The checked lookups return a
 * pointer into the table, or null outside stages 0 to 79.
 */
#include <gtest/gtest.h>

#include "content/chapters.h"
#include "content/monsters.h"

namespace {

TEST(Chapters, NumbersAreOneBasedAgainstZeroBasedMonsterRows) {
    const ChapterMonster& first = i_Chapter[0][0];
    EXPECT_EQ(first.group, 1);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.level, 10);
    // Number 1 of group 1 is row 0 of that group; without the subtraction the stage would show the
    // next monster.
    EXPECT_STREQ(MonsterRow(first.group, first.number - 1).name_en, "Slime");
}

TEST(Chapters, EveryStageHasThreeRealMonsters) {
    for (int s = 0; s < content::kChapterStages; ++s) {
        for (const ChapterMonster& m : i_Chapter[s]) {
            SCOPED_TRACE(testing::Message() << "stage " << s);
            // The checked lookup is needed here because it reports a bad reference as null.
            EXPECT_NE(FindMonster(m.group, m.number - 1), nullptr) << m.group << "-" << m.number;
            EXPECT_GE(m.level, 1);
        }
    }
}

TEST(Chapters, SpotStages) {
    struct Case {
        int stage;
        ChapterMonster m[3];
    };
    const Case cases[] = {
        {0, {{1, 1, 10}, {1, 1, 10}, {1, 2, 14}}},
        {17, {{4, 4, 6}, {4, 4, 6}, {4, 4, 29}}},
        {50, {{2, 1, 100}, {4, 1, 100}, {9, 3, 100}}},
        {67, {{7, 4, 80}, {7, 4, 50}, {8, 2, 90}}},
        {68, {{3, 3, 270}, {3, 3, 280}, {5, 3, 300}}},
        {79, {{5, 7, 128}, {5, 7, 112}, {9, 3, 135}}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "stage " << c.stage << " monster " << k);
            const ChapterMonster& m = i_Chapter[c.stage][k];
            EXPECT_EQ(m.group, c.m[k].group);
            EXPECT_EQ(m.number, c.m[k].number);
            EXPECT_EQ(m.level, c.m[k].level);
        }
    }
}

TEST(ChapterRewards, StagesPayByTheirLastDigit) {
    struct Case {
        int stage, kind, amount, replay;
    };
    // First-clear gold is 2800 + 200 * stage and replay gold is 2500 + 100 * stage, so stage 76
    // has 18000 and 10100. Potion stages keep the replay gold too: stage 79 has 10400.
    const Case cases[] = {
        {0, kChapterRewardPotions, 1, 2500},   {1, kChapterRewardGold, 3000, 2600},
        {2, kChapterRewardPotions, 1, 2700},   {3, kChapterRewardGold, 3400, 2800},
        {4, kChapterRewardGold, 3600, 2900},   {5, kChapterRewardPotions, 1, 3000},
        {6, kChapterRewardGold, 4000, 3100},   {7, kChapterRewardGold, 4200, 3200},
        {8, kChapterRewardPotions, 1, 3300},   {9, kChapterRewardPotions, 2, 3400},
        {10, kChapterRewardGold, 4800, 3500},  {19, kChapterRewardPotions, 2, 4400},
        {20, kChapterRewardGold, 6800, 4500},  {39, kChapterRewardPotions, 2, 6400},
        {49, kChapterRewardPotions, 3, 7400},  {59, kChapterRewardPotions, 2, 8400},
        {72, kChapterRewardPotions, 1, 9700},  {76, kChapterRewardGold, 18000, 10100},
        {79, kChapterRewardPotions, 3, 10400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const ChapterReward* r = ChapterRewardRow(c.stage);
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->reward_kind, c.kind);
        EXPECT_EQ(r->reward_amount, c.amount);
        EXPECT_EQ(r->replay_gold, c.replay);
    }
}

TEST(ChapterRewards, PotionStageCountAndGoldGrowth) {
    int potion_stages = 0;
    int last_gold = 0;
    for (const ChapterReward& r : i_Chapterreward) {
        if (r.reward_kind == kChapterRewardPotions) {
            ++potion_stages;
            EXPECT_GE(r.reward_amount, 1);
            EXPECT_LE(r.reward_amount, 3);
        } else {
            ASSERT_EQ(r.reward_kind, kChapterRewardGold);
            // Compared with the last gold stage, not the last stage: potion rows leave last_gold
            // alone, so stage 3 with 3400 is held against stage 1 with 3000.
            EXPECT_GT(r.reward_amount, last_gold);
            last_gold = r.reward_amount;
        }
    }
    // Stage 0 plus four digits in each of the eight decades.
    EXPECT_EQ(potion_stages, 1 + 4 * 8);
}

TEST(Chapters, CheckedStageLookups) {
    for (int s : {-1, 80, 1000}) {
        EXPECT_EQ(ChapterRow(s), nullptr) << s;
        EXPECT_EQ(ChapterRewardRow(s), nullptr) << s;
    }
    // Comparing addresses shows that the lookup returns the table row itself and that 79 is still
    // inside.
    EXPECT_EQ(ChapterRow(79), &i_Chapter[79]);
    EXPECT_EQ(ChapterRewardRow(0), &i_Chapterreward[0]);
}

}  // namespace
