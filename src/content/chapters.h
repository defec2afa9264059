#pragma once

#include <array>

#include "content/table_sizes.h"

// One monster of a chapter stage. `number` is 1-based (row + 1), unlike the monster tables.
struct ChapterMonster {
    int group;   // 1-10
    int number;  // 1-based row in the group's table
    int level;
};

using ChapterStage = std::array<ChapterMonster, content::kChapterMonsters>;

// Indexed by the stage number 0-79.
extern const std::array<ChapterStage, content::kChapterStages> i_Chapter;

inline constexpr int kChapterRewardPotions = 1;  // reward_kind: AP potions
inline constexpr int kChapterRewardGold = 2;     // reward_kind: gold

// What a chapter stage pays: reward_amount of reward_kind on the first clear, replay_gold later.
struct ChapterReward {
    int reward_kind;    // kChapterRewardPotions or kChapterRewardGold
    int reward_amount;  // potions or gold
    int replay_gold;
};

extern const std::array<ChapterReward, content::kChapterStages> i_Chapterreward;

// The stage, or nullptr when `stage` is outside 0-79.
const ChapterStage* ChapterRow(int stage);
const ChapterReward* ChapterRewardRow(int stage);
