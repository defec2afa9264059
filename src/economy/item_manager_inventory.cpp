/*
 * Equips, swaps, deletes, sorts, sells and adds items in the shared itemi_info array, writing
 * changed places to the save through DataManager. Removal with compacting, and selling, carry an
 * emptied record to the end of the occupied range with closeInventoryGap, so the later items keep
 * their order. The equip slots are positions in the same array, so compacting and sorting look
 * them up again with Item_FindEquip after records move. Selling ends in Rank_ItemArray, and
 * gaining an item falls back to the keeping box items_info when the inventory has no room.
 */
#include <algorithm>
#include <utility>

#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/record_rules.h"
#include "state/store_access.h"

namespace {

// Tabs 1-3 equal the weapon classes, which lets fitsTab compare a tab with a class directly.
constexpr int kTabArmour = 4;
constexpr int kTabHelmet = 5;

bool isWeaponOfClass(const ItemRecord& item, int weaponClass) {
    return item.kind == kItemWeapon && WeaponClassOf(item.row) == weaponClass;
}

bool fitsTab(const ItemRecord& item, int tab) {
    if (tab >= 1 && tab <= 3) return isWeaponOfClass(item, tab);
    if (tab == kTabArmour) return item.kind == kItemArmour;
    if (tab == kTabHelmet) return item.kind == kItemHelmet;
    return false;
}

void swapRecords(int a, int b) {
    std::swap(itemi_info[a], itemi_info[b]);
}

}  // namespace

bool ItemManager::Item_EquipChange(int tab, int position) {
    const int occupied = OccupiedInventoryRecords();
    if (position < 0 || position >= occupied || !fitsTab(itemi_info[position], tab)) return false;
    // The slots may be stale, and on a damaged save a slot that found nothing reads 0; only a
    // record that really is the equipped item of its place is taken off.
    Item_FindEquip();
    // Old states are kept so that the end of the method writes just the records whose state
    // differs. Re-equipping the weapon already in hand sets it to kInBag and back to kInUse, which
    // counts as no change.
    int before[kInventoryRecords];
    for (int p = 0; p < occupied; ++p) before[p] = itemi_info[p].equip_state;

    if (tab <= 3) {
        int* classSlot[4] = {nullptr, &sword_slot, &bow_slot, &staff_slot};
        for (int c = 1; c <= 3; ++c) {
            ItemRecord& held = itemi_info[*classSlot[c]];
            if (!isWeaponOfClass(held, c) || !IsEquipped(held)) continue;
            // The old weapon of the chosen class goes to the bag, while the other classes stay
            // carried. With a sword in hand and a bow carried, equipping another bow leaves the
            // sword kCarried, the old bow kInBag and the new one kInUse.
            held.equip_state = c == tab ? kInBag : kCarried;
        }
        itemi_info[position].equip_state = kInUse;
        *classSlot[tab] = position;
        active_weapon = position;
    } else {
        const int kind = tab == kTabArmour ? kItemArmour : kItemHelmet;
        int& slot = tab == kTabArmour ? armour_slot : helmet_slot;
        ItemRecord& worn = itemi_info[slot];
        // The old piece is taken off before the new one is put on; in the other order, choosing
        // the piece already worn would leave it in the bag.
        if (worn.kind == kind && worn.equip_state == kInUse) worn.equip_state = kInBag;
        itemi_info[position].equip_state = kInUse;
        slot = position;
    }

    DataManager* data = DataManager::get_instance();
    for (int p = 0; p < occupied; ++p)
        if (itemi_info[p].equip_state != before[p]) data->WISave(p);
    return true;
}

bool ItemManager::ItemSwap(int a, int b) {
    if (!IsInventoryPosition(a) || !IsInventoryPosition(b)) return false;
    // An item may not trade places with an empty record, because that could open a gap among the
    // items.
    if ((itemi_info[a].kind == 0) != (itemi_info[b].kind == 0)) return false;
    if (a == b) return true;
    swapRecords(a, b);
    DataManager::get_instance()->WISave(a);
    DataManager::get_instance()->WISave(b);
    return true;
}

void ItemManager::closeInventoryGap(int position, int end) {
    // Neighbour swaps move the record at position to end - 1 and shift the ones between down by
    // one. With position 2 and end 5 the swaps are (2,3) and (3,4).
    for (int p = position; p + 1 < end; ++p) swapRecords(p, p + 1);
}

bool ItemManager::Item_Delete(int position, bool compact) {
    // Without compact the record is cleared where it stands and the gap remains; with compact,
    // position plays no part and the whole inventory is closed up.
    if (!compact) {
        if (!IsInventoryPosition(position) || IsEquipped(itemi_info[position])) return false;
        if (itemi_info[position].kind == 0) return true;
        itemi_info[position] = ItemRecord{};
        saveInventory(0, std::max(item_count + 1, position));
        return true;
    }
    // Gaps are closed over everything that held an item, even past a stale count, so no item
    // is left stranded behind the end of the inventory.
    int end = item_count;
    // Scanning down from the last record finds the last occupied place: with a count of 5 and an
    // item at 8, end becomes 9 and the loop stops.
    for (int p = kInventoryRecords - 1; p >= end; --p)
        if (itemi_info[p].kind != 0) end = p + 1;
    const int oldEnd = end;
    for (int p = 0; p < end;) {
        if (itemi_info[p].kind != 0) {
            ++p;
            continue;
        }
        // p does not advance here, since the record moved down into it may be empty too. The empty
        // one now lies at end - 1, so end shrinks and the loop terminates.
        closeInventoryGap(p, end);
        --end;
    }
    Item_FindEquip();
    Total_ItemCount(0);
    // Every place an item moved out of is written too, so the save holds no copy of it there.
    saveInventory(0, std::max(item_count + 1, oldEnd - 1));
    return true;
}

void ItemManager::Rank_ItemArray() {
    countKinds();
    const int n = item_count;

    struct Place {
        int kind;
        int weaponClass;  // 0 for armour and helmets
    };
    constexpr Place kEquipmentPlaces[] = {
        {kItemWeapon, 1}, {kItemWeapon, 2}, {kItemWeapon, 3}, {kItemArmour, 0}, {kItemHelmet, 0}};
    // Places 0-4 take the equipped sword, bow, staff, armour and helmet in that order. A place
    // with no matching item keeps whatever record is there.
    for (int target = 0; target < 5 && target < n; ++target) {
        const Place& place = kEquipmentPlaces[target];
        for (int p = 0; p < n; ++p) {
            const ItemRecord& item = itemi_info[p];
            if (item.kind != place.kind || item.equip_state == kInBag) continue;
            if (place.weaponClass != 0 && WeaponClassOf(item.row) != place.weaponClass) continue;
            if (p != target) swapRecords(p, target);
        }
    }

    int cursor = 5;
    // Records from place 5 on are grouped by falling rank. Those between cursor and p have been
    // seen and have another rank, so swapping one back to p loses nothing. Ranks 2, 5, 3, 5 become
    // 5, 2, 3, 5, then 5, 5, 3, 2. Items of equal rank may change their order, and rank 0 ends up
    // last.
    for (int rank = kItemRanks; rank >= 1; --rank) {
        for (int p = cursor; p < n; ++p) {
            if (ItemRank(itemi_info[p].kind, itemi_info[p].row) != rank) continue;
            if (p != cursor) swapRecords(p, cursor);
            ++cursor;
        }
    }

    saveInventory(0, n - 1);
    Item_FindEquip();
}

bool ItemManager::Item_Sell(int position) {
    if (!IsInventoryPosition(position)) return false;
    // A copy is taken because the record itself is cleared below.
    const ItemRecord sold = itemi_info[position];
    if (sold.kind == 0 || IsEquipped(sold)) return false;
    DataManager* data = DataManager::get_instance();
    const int price = ItemSellPrice(sold);
    // Money that cannot be held is no price: the item stays.
    if (!MoneyFits(data->GLoad(), price)) return false;
    countKinds();
    // The range reaches at least the sold place, even when that lies beyond the count.
    const int oldCount = std::max(item_count, position + 1);

    data->GSave(data->GLoad() + price);
    itemi_info[position] = ItemRecord{};
    closeInventoryGap(position, oldCount);
    // The emptied last place is written here because Rank_ItemArray saves only up to its own
    // count.
    saveInventory(position, oldCount - 1);
    Rank_ItemArray();
    Total_ItemCount(0);
    return true;
}

bool ItemManager::ItemGet(int kind, int row, int property) {
    if (!IsItemRow(kind, row) || property < 0 || property > kItemProperties) return false;
    Total_ItemCount(0);
    DataManager* data = DataManager::get_instance();
    const ItemRecord gained{kInBag, kind, row, 0, property, 0};
    // The box is tried when the unlocked slots are full or no empty record is found. If neither
    // store has room, the result is false and nothing has been written.
    if (item_count < SlotCount()) {
        const int p = firstEmptyInventoryRecord();
        if (p >= 0) {
            itemi_info[p] = gained;
            data->WISave(p);
            return true;
        }
    }
    const int b = firstEmptyBoxRecord();
    if (b < 0) return false;
    items_info[b] = gained;
    // The stamp starts the item's one-day wait in the box, which is checked when the saved game is
    // loaded.
    items_info[b].stamp = store_access::Now();
    data->WSSave(b);
    return true;
}
