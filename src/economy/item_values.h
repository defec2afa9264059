#pragma once

// The values an item shows in the lists and popups: its table row's values raised by its
// enhancement e, each truncated toward zero. They are the item's own values; the knight's
// fighting values (battle/fighter_stats.h) are computed from the same enhanced figures.
struct ItemValues {
    int attack = 0;    // e + attack × (1 + 0.4e)
    int speed = 0;     // e + speed × (1 + 0.01e); lists print it "%.1f", so it ends in ".0"
    int defence = 0;   // e + defence × (1 + 0.4e)
    int weight = 0;    // the armour's weight, unchanged
    int hp_bonus = 0;  // e + hp_bonus × (1 + 0.5e)
    int critical = 0;  // e + critical × (1 + 0.1e)
};

// Only the fields of the item's kind (1 weapon, 2 armour, 3 helmet) are filled; a kind or row
// no table has, or a negative enhancement, gives zeros (a damaged record shows nothing).
ItemValues ShownItemValues(int kind, int row, int enhance);
