#pragma once

#include "state/game_state.h"

// Equip states of an item record.
inline constexpr int kInBag = 0;
inline constexpr int kCarried = 1;  // a weapon carried, not in hand
inline constexpr int kInUse = 2;    // the weapon in hand, the worn armour, the worn helmet

inline bool IsEquipped(const ItemRecord& item) {
    return item.equip_state == kCarried || item.equip_state == kInUse;
}

inline bool IsInventoryPosition(int position) {
    return position >= 0 && position < kInventoryRecords;
}

inline bool IsBoxPosition(int position) {
    return position >= 0 && position < kKeepingBoxRecords;
}
