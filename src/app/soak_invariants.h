#pragma once

#include <string>

#include "app/soak_ledger.h"

// What a saved game must keep true however long it is played. Each check reads the loaded
// records and the raw stored values (not the loads' clamped readings, which would hide a
// negative purse) and answers an empty string when it holds, or "NAME: detail" naming the
// first broken invariant. The names are stable: items, gold, potions, level, ap_max,
// inventory, box, equip, chapter, mercenary, forge, records.

// Everything below but the records check, which rereads the whole save and is kept for
// the periodic file checks.
std::string CheckSavedGame(const ItemLedger& expected);

// No item lost or duplicated: the records hold exactly `expected`.
std::string CheckItems(const ItemLedger& expected);
// Gold and potions as stored are never negative.
std::string CheckMoney();
// The knight's level within 1-999 and his EXP inside its bar; the stored AP maximum is the
// level's.
std::string CheckKnight();
// The inventory packed and within its bought slots, the keeping box packed and within its
// places, every box item in the bag.
std::string CheckRoom();
// One weapon in hand, exactly one carried or in hand of each class, exactly one armour and
// one helmet worn; nothing else equipped.
std::string CheckEquipment();
// The stored chapter frontier within 0-80, the mercenary and the forge jobs naming real rows.
std::string CheckProgress();
// The loaded records equal what the saved game holds: nothing was changed without being
// saved. Rereads every item record, the mercenary and the knight, then puts the loaded ones
// back.
std::string CheckRecordsSaved();
