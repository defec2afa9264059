#pragma once

#include <optional>

#include "state/game_state.h"

// What a record read from the save may hold. The save can be edited by its owner, so every
// value is checked where it is read: a record that cannot name a table row is read as empty
// (the rest of the save is untouched, and the damaged keys stay as they are on disk), and
// counters are clamped into ranges the rules' arithmetic cannot overflow.

// Enhancements reach far beyond anything forging gives in play, yet every formula built on
// them stays well inside 32 bits.
inline constexpr int kMaxEnhance = 99;
// The experience curve level^2 * 100 + level * 500 stays inside 32 bits up to here.
inline constexpr int kMaxLevel = 999;
// Amounts (gold, potions, wins, points, counters) read from the save stay within +/- this,
// leaving headroom for a reward to be added before it is saved.
inline constexpr int kAmountLimit = 999'999'999;

inline constexpr int kMinSlots = 15;  // a new game's bag
inline constexpr int kMaxSlots = kInventoryRecords;
inline constexpr int kPropertyCount = 8;  // item property codes 0-7

// Rows of the equipment table of an item kind (1-3); 0 for any other kind.
int EquipmentRows(int kind);
bool IsEquipmentRow(int kind, int row);

int ClampAmount(long long value);

// Gold and potions use the whole int range. A sum saturates at its ends instead of
// overflowing; a sale or reward that would need it is refused instead (MoneyFits), so the
// player never hands over an item for money that cannot be held.
int AddMoney(int held, int gain);
bool MoneyFits(int held, int gain);

// A time stamp of a keeping-box item or a forge job as read from the save: one that holds no
// number (text, empty) or a negative one restarts its timer from now, and one in the future
// (a clock set back, an edited save) is brought back to now, so no item is lost and no job
// waits forever.
int64_t CheckedStamp(bool holdsNumber, int64_t stored, int64_t now);

// Experience needed to reach the next level.
int ExpToNextLevel(int level);

// Empty when kind is not 1-3 or the row lies outside its table; an unknown equip state reads
// as "in the bag", an unknown property as none, the enhancement is clamped to 0-kMaxEnhance.
ItemRecord CheckedItem(const ItemRecord& stored);

// A job for item kind `kind` (1-3) whose row cannot exist, or whose result is negative, reads
// as no job; other fields as for items, a negative duration as already finished.
ForgeJob CheckedForgeJob(int kind, const ForgeJob& stored);

// Level clamped to 1-kMaxLevel (level 0 is left to the new-game rule), experience to the
// bar of that level.
KnightRecord CheckedKnight(const KnightRecord& stored);

// A negative level or a row outside its table reads as no mercenary; the level is clamped to
// kMaxLevel and any non-zero contract counts as under contract.
MercenaryRecord CheckedMercenary(const MercenaryRecord& stored);
CandidateRecord CheckedCandidate(const CandidateRecord& stored);

// Empty when the quest cannot name a monster (the caller draws a new one). Otherwise the
// kills needed follow from the group, kills lie in 0..needed and rewarded is 0 or 1.
std::optional<QuestRecord> CheckedQuest(const QuestRecord& stored);
