#pragma once

#include <string>

// What the duel lobby writes beside each knight and when it asks the host again; the
// lobby scene (screens/duel/pvp_scene.h) only places these texts.

// Frames between two searches while no opponent has been shown.
inline constexpr int kDuelSearchFrames = 330;
// Enhancements count up to this in a duel, on both sides.
inline constexpr int kDuelMaxEnhance = 9;

// "Rank %d\n%d Win" for 0 and 1 wins (and a negative count read as 0), else
// "Rank %d\n%d Wins".
std::string DuelRankText(int rank, int wins);

// "%s +%d": the item's name with its enhancement held to 0-9.
std::string DuelItemText(const std::string& name, int enhance);

// The property marks beside the item names: "mark_sword0%d.png" for a weapon property,
// "mark_armor0%d.png" for an armour or helmet property; empty for no property (0) or one
// outside 1-7, which shows no mark.
std::string WeaponMarkFile(int property);
std::string ArmourMarkFile(int property);

// True on the frames the lobby searches again: every kDuelSearchFrames-th frame (1-based
// frame count) while no opponent has been shown.
bool DuelSearchDue(int frame, bool opponentShown);
