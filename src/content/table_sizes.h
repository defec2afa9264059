#pragma once

// Row counts of the content tables. Every index read from a save or from the host is
// checked against these before it touches a table.
namespace content {
inline constexpr int kWeaponRows = 40;
inline constexpr int kArmorRows = 100;
inline constexpr int kHeadRows = 128;
inline constexpr int kMonsterGroups = 10;
inline constexpr int kMonsterRowsPerGroup[kMonsterGroups] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
inline constexpr int kMonsterRows = 64;  // all groups together
inline constexpr int kChapterStages = 80;
inline constexpr int kChapterMonsters = 3;  // monsters per stage
inline constexpr int kRewardRows = 20;
inline constexpr int kRewardColumns = 7;
inline constexpr int kMessageRows = 50;
inline constexpr int kMercenaryNameRows = 100;
inline constexpr int kCritEffectRows = 15;
inline constexpr int kPropertyRows = 8;  // item property codes 0-7
inline constexpr int kLanguages = 3;
}  // namespace content
