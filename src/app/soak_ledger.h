#pragma once

#include <compare>
#include <map>
#include <string>

#include "state/game_state.h"

// The items a long career must still own: every item the rules gave and did not take away,
// as a multiset. An item is counted wherever it lies (the inventory, the keeping box, or a
// forge as the result of its job); its equip state and its place are no part of it, since
// equipping, sorting and moving it out of the box keep the same item.
struct ItemKey {
    int kind = 0;
    int row = 0;
    int property = 0;
    int enhance = 0;

    auto operator<=>(const ItemKey&) const = default;
};

ItemKey KeyOf(const ItemRecord& item);
std::string ItemKeyText(const ItemKey& key);  // "KIND:ROW:PROPERTY+ENHANCE"

class ItemLedger {
public:
    void Add(const ItemKey& key) { ++counts_[key]; }
    // False when the ledger holds no such item (the caller reports it).
    bool Remove(const ItemKey& key);
    int Count(const ItemKey& key) const;
    int Total() const;
    const std::map<ItemKey, int>& counts() const { return counts_; }

private:
    std::map<ItemKey, int> counts_;
};

// What the loaded records hold now: the inventory, the keeping box and the three forges'
// jobs (read from the saved game first, as the forges do).
ItemLedger ItemsOwnedNow();

// Empty when the two agree; otherwise the first few items one has more of than the other,
// as "missing 1:3:0+0 x1, extra 2:5:7+1 x1".
std::string LedgerDifference(const ItemLedger& expected, const ItemLedger& actual);
