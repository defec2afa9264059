#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/battle/battle_simulation.h"

// A balance study: every battle row (chapter stages, random dungeons, barcodes) against every
// knight level of a range, each with or without a mercenary and at each battle speed, K
// seeded battles a cell. Battle j of every cell is seeded S + j, so neighbouring cells differ
// only by what the grid changes.

// How the knight is equipped at a level.
enum class GearRule {
    // Drawn for each battle as the mercenary hall equips the candidates it offers a knight of
    // that level: a rank by the hall's class tables (weapon class L/4 + 1, armour L/3 + 1,
    // helmet L/5 + 2), then a row of that rank; no property, no enhancement.
    Typical,
    Start,  // the new game's sword, armour and helmet, at every level
    Given,  // from a gear table: the line of the highest level not above the knight's
};

struct GearLine {
    int level = 1;
    WornItem weapon, armour, helmet;
};

enum class MercenaryRule {
    None,
    // A mercenary at the knight's level (the hall levels him up to it), his rows drawn for
    // each battle as the hall draws a candidate's.
    Typical,
};

struct StudyRow {
    BattleRequest request;
    std::string label;  // "chapter 12", "dungeon", "barcode 8801234567890"
};

struct StudyGrid {
    std::vector<StudyRow> rows;
    std::vector<int> levels;
    std::vector<MercenaryRule> mercenaries{MercenaryRule::None};
    std::vector<int> speeds{1};
    GearRule gear = GearRule::Typical;
    std::vector<GearLine> gear_table;  // Given: sorted by level
    long runs = 20;                    // K battles a cell
    int64_t seed = 1;

    long cells() const;
    long battles() const { return cells() * runs; }
};

struct StudyCell {
    size_t row = 0;
    int level = 1;
    MercenaryRule mercenary = MercenaryRule::None;
    int speed = 1;
};

// Cell c of the grid; the rows vary slowest, then levels, mercenaries, speeds.
StudyCell CellOf(const StudyGrid& grid, long cell);

// The party of battle j of a cell: level, worn items and mercenary by the grid's rules.
PartyChanges PartyOf(const StudyGrid& grid, const StudyCell& cell, long battle);

// Word readers for the study command, false for a word that does not fit.
bool ReadStageRange(const std::string& word, int& first, int& last);  // "all", "S" or "A-B"
bool ReadLevelRange(const std::string& word, int step, std::vector<int>& out);  // "A-B"
bool ReadNumberList(const std::string& word, int low, int high, std::vector<int>& out);
bool ReadBarcodeList(const std::string& word, std::vector<int64_t>& out);
// Lines "LEVEL WEAPON ARMOUR HELMET" (ITEM words), '#' starting a comment; `error` names the
// first bad line.
bool ReadGearTable(const std::string& text, std::vector<GearLine>& out, std::string& error);

const char* MercenaryRuleName(MercenaryRule rule);
std::string GearDescription(const StudyGrid& grid, int level);
