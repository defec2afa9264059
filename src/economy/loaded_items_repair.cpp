/*
 * Repairs the two item stores in memory and saves each record it alters. Gaps are closed first, so
 * the equip-state passes work on final positions; weapons are then settled by class, and armour
 * and helmets one kind at a time.
 */
#include "economy/loaded_items_repair.h"

#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

// Moves the occupied records to the front; `save` is called for every place that changed.
template <int N, class Save>
void closeGaps(ItemRecord (&records)[N], Save save) {
    // next is the first free place and never passes p. With place 1 empty, the item at 2 moves to
    // 1 and the one at 3 to 2; saving p as well removes the old copy from the save.
    int next = 0;
    for (int p = 0; p < N; ++p) {
        if (records[p].kind == 0) continue;
        if (p != next) {
            records[next] = records[p];
            records[p] = ItemRecord{};
            save(next);
            save(p);
        }
        ++next;
    }
}

void setState(int position, int state) {
    if (itemi_info[position].equip_state == state) return;
    itemi_info[position].equip_state = state;
    DataManager::get_instance()->WISave(position);
}

int firstWeaponIn(int state) {
    for (int p = 0; p < kInventoryRecords; ++p)
        if (itemi_info[p].kind == kItemWeapon && itemi_info[p].equip_state == state) return p;
    return -1;
}

void repairWeapons() {
    int inHand = firstWeaponIn(kInUse);
    // The knight always fights with a weapon in hand; one he carries is the one he would
    // draw.
    if (inHand < 0) {
        inHand = firstWeaponIn(kCarried);
        if (inHand >= 0) setState(inHand, kInUse);
    }
    // Index 0 collects weapons with unknown rows, so they share one carried place. The weapon in
    // hand claims its class first, which sends a carried weapon of that class to the bag.
    bool classTaken[4] = {};
    if (inHand >= 0) classTaken[WeaponClassOf(itemi_info[inHand].row)] = true;
    for (int p = 0; p < kInventoryRecords; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind != kItemWeapon || p == inHand || !IsEquipped(item)) continue;
        bool& taken = classTaken[WeaponClassOf(item.row)];
        setState(p, taken ? kInBag : kCarried);
        taken = true;
    }
}

void repairWorn(int kind) {
    bool worn = false;
    for (int p = 0; p < kInventoryRecords; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind != kind || item.equip_state == kInBag) continue;
        // The decision is made before setState, because item refers to the record that setState
        // changes.
        const bool keeps = item.equip_state == kInUse && !worn;
        setState(p, keeps ? kInUse : kInBag);
        worn = worn || keeps;
    }
}

}  // namespace

void RepairLoadedItems() {
    DataManager* data = DataManager::get_instance();
    closeGaps(itemi_info, [data](int p) { data->WISave(p); });
    closeGaps(items_info, [data](int p) { data->WSSave(p); });
    repairWeapons();
    repairWorn(kItemArmour);
    repairWorn(kItemHelmet);
}
