#pragma once

#include <cstdint>

#include "state/knight_loadout.h"

// The player's own duel code from the loaded inventory (records 0-4) and his duel wins, as
// DataManager::MYPvpCharInfoSet submits it, received back as the integer a friend's game
// reads: the weapon in hand is record 2 or 1 when in use there, else record 0; the armour is
// record 3, the helmet record 4.
int64_t PlayerDuelCode(int wins);

// The items that code carries, as a friend will see and fight them (enhancements up to 9,
// an item that cannot be coded read as its table's first row).
KnightLoadout PlayerDuelLoadout();
