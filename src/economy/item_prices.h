#pragma once

#include <cstdint>

#include "state/game_state.h"

// The gold and time every item trade and forge job is worth. Enhancements are bounded by the
// save (kMaxEnhance), so every figure fits in 32 bits; the arithmetic is still done wide and
// clamped so that no record, however damaged, can overflow it.

// price x (L + 1) x m + 1800 x L x (L + 1), m = 3 with a property, else 1; 0 for an empty or
// unknown record.
int ItemSellPrice(const ItemRecord& item);
// Half of what the same item fetches from the inventory, rounded down.
int KeepingBoxSellPrice(const ItemRecord& item);

// Starting a job on a copy of enhancement L.
int ForgeGoldCost(int enhance);  // 2000 x L x (L + 1) + 2000
int ForgeDuration(int enhance);  // L x (L + 1) x (L + 2) x 180 + 180 seconds

// Finishing a running job early with `remaining` seconds left (a finished job counts as 0).
int ForgePotionsToFinish(int64_t remaining);  // remaining / 3600 + 1
int ForgeGoldToFinish(int64_t remaining);     // (remaining / 600) x 10000 + 10000
