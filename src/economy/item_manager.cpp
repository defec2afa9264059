/*
 * Derives counts, forge pairs and equipped positions from the shared inventory records, and
 * answers whether there is room for more items. Total_ItemCount resets and rebuilds the counts and
 * pairs, Item_FindEquip the equipped positions, and Item_PropertiesCount the property tally; none
 * of them changes a record. The scans stop at the first empty record, so they rely on items being
 * packed at the front. The room checks combine the stored slot count with the records themselves.
 */
#include "economy/item_manager.h"

#include <algorithm>

#include "content/helmets.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"

// Position 0 is a real record, so "no pair" has to be -1 rather than the zeros the members start
// with.
ItemManager::ItemManager() {
    std::fill(std::begin(best_copy), std::end(best_copy), -1);
    std::fill(std::begin(second_copy), std::end(second_copy), -1);
}

ItemManager::~ItemManager() = default;

// Stops at the first record of kind 0; an item behind a gap would not be counted until the gap is
// closed.
int OccupiedInventoryRecords() {
    int n = 0;
    while (n < kInventoryRecords && itemi_info[n].kind != 0) ++n;
    return n;
}

int OccupiedBoxRecords() {
    int n = 0;
    while (n < kKeepingBoxRecords && items_info[n].kind != 0) ++n;
    return n;
}

// --- counting ------------------------------------------------------------------------------

void ItemManager::countKinds() {
    weapon_count = sword_count = bow_count = staff_count = armour_count = helmet_count = 0;
    const int occupied = OccupiedInventoryRecords();
    for (int p = 0; p < occupied; ++p) {
        const ItemRecord& item = itemi_info[p];
        switch (item.kind) {
            case kItemWeapon:
                ++weapon_count;
                switch (WeaponClassOf(item.row)) {
                    case 1:
                        ++sword_count;
                        break;
                    case 2:
                        ++bow_count;
                        break;
                    case 3:
                        ++staff_count;
                        break;
                    // A weapon of no known class still counts in weapon_count, and so in
                    // item_count.
                    default:
                        break;
                }
                break;
            case kItemArmour:
                ++armour_count;
                break;
            case kItemHelmet:
                ++helmet_count;
                break;
            default:
                break;
        }
    }
    item_count = weapon_count + armour_count + helmet_count;
}

// The old pairs are wiped even for kind 0, so positions from an earlier count cannot outlive a
// change of the records.
void ItemManager::Total_ItemCount(int kind) {
    countKinds();
    std::fill(std::begin(spare_count), std::end(spare_count), 0);
    std::fill(std::begin(best_copy), std::end(best_copy), -1);
    std::fill(std::begin(second_copy), std::end(second_copy), -1);
    std::fill(std::begin(forgeable_by_rank), std::end(forgeable_by_rank), 0);
    forgeable_total = 0;
    // Kind 0 names no record, so it finds no pairs and leaves the forge counts at 0.
    if (IsItemKind(kind)) findPairs(kind);
}

void ItemManager::findPairs(int kind) {
    const int occupied = OccupiedInventoryRecords();
    // Equipped items are never forged away, and the row test keeps the tallies indexed by row
    // within their arrays.
    auto isSpare = [kind](const ItemRecord& item) {
        return item.kind == kind && !IsEquipped(item) && item.row >= 0 && item.row < kTallyRows;
    };
    for (int p = 0; p < occupied; ++p)
        if (isSpare(itemi_info[p])) ++spare_count[itemi_info[p].row];

    for (int row = 0; row < kTallyRows; ++row) {
        if (spare_count[row] < 2) continue;
        int& best = best_copy[row];
        int& second = second_copy[row];
        for (int p = 0; p < occupied; ++p) {
            const ItemRecord& item = itemi_info[p];
            if (!isSpare(item) || item.row != row) continue;
            // The first copy fills both roles until another turns up. With +1, +3 and +0 at
            // positions 3, 5 and 8, best moves to 5 while second stays at 3, then second moves to
            // 8.
            if (best < 0) {
                best = second = p;
                continue;
            }
            // The first copy with the highest enhancement is improved; the last copy with the
            // lowest enhancement among the others goes with it.
            if (item.enhance > itemi_info[best].enhance) best = p;
            if (itemi_info[second].enhance >= item.enhance && p != best) second = p;
        }
    }

    for (int row = 0; row < kTallyRows; ++row) {
        if (best_copy[row] < 0) continue;
        const int rank = ItemRank(kind, row);
        // A row whose rank is outside the table's range adds nothing here, and so nothing to
        // forgeable_total.
        if (rank >= 1 && rank <= kItemRanks) ++forgeable_by_rank[rank - 1];
    }
    for (int count : forgeable_by_rank) forgeable_total += count;
}

int ItemManager::Item_isHair(int row) const {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::Item_isHair(row);
}

void ItemManager::Item_FindEquip() {
    // 0 is also a valid position, so a slot left at 0 does not by itself prove that the item is
    // there.
    active_weapon = sword_slot = bow_slot = staff_slot = armour_slot = helmet_slot = 0;
    const int occupied = OccupiedInventoryRecords();
    for (int p = 0; p < occupied; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind == kItemWeapon && IsEquipped(item)) {
            switch (WeaponClassOf(item.row)) {
                case 1:
                    sword_slot = p;
                    break;
                case 2:
                    bow_slot = p;
                    break;
                case 3:
                    staff_slot = p;
                    break;
                default:
                    break;
            }
            // Carried weapons fill only their class slot; the one in use fills active_weapon as
            // well.
            if (item.equip_state == kInUse) active_weapon = p;
        } else if (item.kind == kItemArmour && item.equip_state == kInUse) {
            armour_slot = p;
        } else if (item.kind == kItemHelmet && item.equip_state == kInUse) {
            helmet_slot = p;
        }
    }
}

int ItemManager::Item_PropertiesCount(int kind, int position) {
    // Cleared before the refusals, so a refused call leaves no properties from an earlier record
    // behind.
    std::fill(std::begin(property_tally), std::end(property_tally), 0);
    if (!IsInventoryPosition(position)) return 0;
    const ItemRecord& asked = itemi_info[position];
    if (asked.kind != kind || !IsItemKind(kind) || IsEquipped(asked)) return 0;
    const int occupied = OccupiedInventoryRecords();
    for (int p = 0; p < occupied; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind != kind || item.row != asked.row || IsEquipped(item)) continue;
        // Copies with properties 2, 2, 5 and 0 tally two of property 2 and one of property 5, and
        // the method returns 2. Property 0 means none and is not counted.
        if (item.property >= 1 && item.property <= kItemProperties)
            ++property_tally[item.property - 1];
    }
    return static_cast<int>(std::count_if(std::begin(property_tally), std::end(property_tally),
                                          [](int n) { return n != 0; }));
}

// --- room ----------------------------------------------------------------------------------

int ItemManager::SlotCount() const {
    return std::min(DataManager::get_instance()->SlotLoad(), kInventoryRecords);
}

bool ItemManager::CanBuySlot() const {
    return DataManager::get_instance()->SlotLoad() < kInventoryRecords;
}

bool ItemManager::InventoryFull() const {
    // With >= the inventory also counts as full when it holds more items than the slot count
    // allows.
    return OccupiedInventoryRecords() >= SlotCount();
}

bool ItemManager::EverythingFull() const {
    // The box is packed, so an item in its last place means that every place is taken.
    return InventoryFull() && items_info[kKeepingBoxRecords - 1].kind != 0;
}

// Looks through all the records, not just the bought slots, so callers must ask InventoryFull
// first.
int ItemManager::firstEmptyInventoryRecord() const {
    for (int p = 0; p < kInventoryRecords; ++p)
        if (itemi_info[p].kind == 0) return p;
    return -1;
}

int ItemManager::firstEmptyBoxRecord() const {
    for (int p = 0; p < kKeepingBoxRecords; ++p)
        if (items_info[p].kind == 0) return p;
    return -1;
}

void ItemManager::saveInventory(int from, int to) {
    DataManager* data = DataManager::get_instance();
    // Both ends are included and clamped to the records, so a range that runs over either end is
    // cut short.
    for (int p = std::max(from, 0); p <= std::min(to, kInventoryRecords - 1); ++p) data->WISave(p);
}
