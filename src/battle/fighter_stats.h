#pragma once

#include <optional>

#include "state/fighting_values.h"
#include "state/knight_loadout.h"

// The fighting values of the party's knights and hired soldiers, from the equipment tables,
// the worn items' enhancements and properties, and the fighter's level. Nothing here is
// stored: the fighters are rebuilt from these whenever a scene needs them.
//
// Every input is made safe first, because the records come from a save its owner can edit:
// a row outside its table counts as row 0, a property outside 0-7 as none, enhancements are
// held to 0-kMaxEnhance and levels to 0-kMaxLevel (state/record_rules.h), which keeps every
// product well inside 32 bits.

struct FighterStats : FightingValues {
    int weapon_class = 0;  // 1 sword, 2 bow, 3 staff
    int crit_effect = 0;   // the weapon's critical effect 1-8
    int weapon_rank = 0;
    int weapon_property = 0;
    int armour_property = 0;
    int helmet_property = 0;
};

// The knight at `level` outside a duel, before the property step.
FighterStats KnightStats(int level, const KnightLoadout& loadout);
// A knight in a duel, whoever's he is: both duellists count as level 20 and enhancements
// count up to 9, so the player's knight and the friend's knight of a duel code compare on
// equal terms. Before the property step.
FighterStats DuelKnightStats(const KnightLoadout& loadout);
// A mercenary or hall candidate: table rows and level only, no enhancement, no property.
FighterStats SoldierStats(int level, int weapon_row, int armour_row, int helmet_row);

// The property step of a knight: weapon 5 strong, 6 critical, 7 fast; helmet and armour 7
// fast. When the helmet or the armour carries property 6 the result holds the new
// critical reduction of the other side, a tenth of the knight's critical.
std::optional<int> ApplyKnightProperties(FighterStats& stats);
