#include <algorithm>
#include <cstdlib>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/store_access.h"

using namespace store_access;
namespace keys = save_keys;

namespace {

int randomBelow(int n) {
    return static_cast<int>(lrand48() % n);
}

// WaitSoldierClassLevel: x = r(343) against upper bounds for ranks 5, 4, 3, 2 (exclusive,
// cumulative); past the last bound the rank is 1. Row t - 1 of the table serves class t,
// the last row every class from 5 on.
constexpr int kClassBounds[5][4] = {
    {0, 0, 0, 0},      // 1: always rank 1
    {0, 0, 0, 100},    // 2
    {0, 0, 30, 130},   // 3
    {0, 10, 40, 140},  // 4
    {3, 13, 43, 143},  // 5 or more
};

// Name rows are drawn from a third of Label_solname per place, so the three never repeat.
struct NameRange {
    int first;
    int count;
};
constexpr NameRange kNameRanges[kCandidates] = {{0, 33}, {33, 33}, {66, 34}};

template <class Table>
int nthRowOfRank(const Table& table, int rank, int pick) {
    const int n = static_cast<int>(std::count_if(table.begin(), table.end(),
                                                 [rank](const auto& r) { return r.rank == rank; }));
    if (n == 0) return 0;
    int wanted = pick % n;
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        if (table[row].rank != rank) continue;
        if (wanted-- == 0) return row;
    }
    return 0;
}

}  // namespace

int DataManager::WaitSoldierClassLevel(int t) {
    const int x = randomBelow(343);
    const int(&bounds)[4] = kClassBounds[std::clamp(t, 1, 5) - 1];
    for (int k = 0; k < 4; ++k)
        if (x < bounds[k]) return 5 - k;
    return 1;
}

int DataManager::WaitSoldierEquipItem(int kind, int rank) {
    const int b = randomBelow(1000);
    switch (kind) {
        case 1:
            return nthRowOfRank(i_WeaponInfo, rank, b);
        case 2:
            return nthRowOfRank(i_ArmorInfo, rank, b);
        case 3:
            return nthRowOfRank(i_HeadInfo, rank, b);
        default:
            return 0;
    }
}

void DataManager::WaitSoldierLoad(bool fresh) {
    if (!fresh) {
        for (int i = 0; i < kCandidates; ++i) {
            CandidateRecord stored;
            stored.level = ReadInt(keys::Key(keys::kCandidate[0], i));
            stored.helmet_row = ReadInt(keys::Key(keys::kCandidate[1], i));
            stored.armour_row = ReadInt(keys::Key(keys::kCandidate[2], i));
            stored.weapon_row = ReadInt(keys::Key(keys::kCandidate[3], i));
            stored.name_row = ReadInt(keys::Key(keys::kCandidate[4], i));
            waitsoldata_info[i] = CheckedCandidate(stored);
        }
        return;
    }
    // A knight not loaded yet (or damaged below level 1) draws as level 1, which also keeps
    // the first draw's modulus above zero.
    const int knight = std::clamp(chardata_info.level, 1, kMaxLevel);
    const int levelSpread = static_cast<int>(knight * 1.2);
    for (int i = 0; i < kCandidates; ++i) {
        CandidateRecord& c = waitsoldata_info[i];
        // A knight past level 830 spreads beyond what the save can hold; a candidate drawn
        // there would lose his extra levels, paid for, the next time the save is read.
        c.level = std::min(randomBelow(levelSpread) + 3, kMaxLevel);
        c.helmet_row = WaitSoldierEquipItem(3, WaitSoldierClassLevel(knight / 5 + 2));
        c.armour_row = WaitSoldierEquipItem(2, WaitSoldierClassLevel(knight / 3 + 1));
        c.weapon_row = WaitSoldierEquipItem(1, WaitSoldierClassLevel(knight / 4 + 1));
        c.name_row = kNameRanges[i].first + randomBelow(kNameRanges[i].count);
        WaitSoldierSave(i);
    }
}

void DataManager::WaitSoldierSave(int i) {
    if (i < 0 || i >= kCandidates) return;
    const CandidateRecord& c = waitsoldata_info[i];
    WriteInt(keys::Key(keys::kCandidate[0], i), c.level);
    WriteInt(keys::Key(keys::kCandidate[1], i), c.helmet_row);
    WriteInt(keys::Key(keys::kCandidate[2], i), c.armour_row);
    WriteInt(keys::Key(keys::kCandidate[3], i), c.weapon_row);
    WriteInt(keys::Key(keys::kCandidate[4], i), c.name_row);
    Flush();
}
