/*
 * Swaps, removes, takes out and sells the items of the keeping box, saving each changed place at
 * once. ItemShopGetorSell makes its refusals first, then stores the item or the gold, and leaves
 * it to Item_ShopDelete to empty the place and close the gap.
 */
#include <utility>

#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "state/data_manager.h"
#include "state/record_rules.h"

bool ItemManager::ItemShopSwap(int a, int b) {
    if (!IsBoxPosition(a) || !IsBoxPosition(b)) return false;
    if ((items_info[a].kind == 0) != (items_info[b].kind == 0)) return false;
    if (a == b) return true;
    std::swap(items_info[a], items_info[b]);
    DataManager::get_instance()->WSSave(a);
    DataManager::get_instance()->WSSave(b);
    return true;
}

bool ItemManager::Item_ShopDelete(int position) {
    if (!IsBoxPosition(position) || items_info[position].kind == 0) return false;
    DataManager* data = DataManager::get_instance();
    items_info[position] = ItemRecord{};
    data->WSSave(position);
    // With places 0 to 3 filled, deleting 1 moves 2 to 1 and 3 to 2 and leaves 3 empty. Both
    // places are saved at each step, so the store matches the records.
    for (int p = position; p + 1 < kKeepingBoxRecords && items_info[p + 1].kind != 0; ++p) {
        items_info[p] = items_info[p + 1];
        items_info[p + 1] = ItemRecord{};
        data->WSSave(p);
        data->WSSave(p + 1);
    }
    return true;
}

bool ItemManager::ItemShopGetorSell(int position, int take) {
    if (!IsBoxPosition(position) || items_info[position].kind == 0) return false;
    DataManager* data = DataManager::get_instance();
    const ItemRecord& boxed = items_info[position];
    const int price = KeepingBoxSellPrice(boxed);
    if (take != 1 && !MoneyFits(data->GLoad(), price)) return false;  // the item stays
    if (take == 1) {
        if (InventoryFull()) return false;
        const int p = firstEmptyInventoryRecord();
        if (p < 0) return false;
        // The item arrives unequipped and keeps its property and enhancement.
        itemi_info[p] = ItemRecord{kInBag, boxed.kind, boxed.row, 0, boxed.property, boxed.enhance};
        data->WISave(p);
    } else {
        data->GSave(data->GLoad() + price);
    }
    // This must come last: boxed refers to the very record that is cleared here.
    return Item_ShopDelete(position);
}
