/*
 * Reads the saved records into the shared game state, repairs them, then discards expired
 * keeping-box items. Repair comes first so the expiry scan meets a box without gaps.
 */
#include "economy/saved_game_start.h"

#include "economy/item_manager.h"
#include "economy/loaded_items_repair.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/store_access.h"

namespace {

constexpr int kKeepingBoxSeconds = 86400;

}  // namespace

void LoadSavedGameAtStart() {
    DataManager* data = DataManager::get_instance();
    data->CILoad();
    data->SoldierLoad();
    for (int i = 0; i < kInventoryRecords; ++i) data->WILoad(i);
    for (int i = 0; i < kKeepingBoxRecords; ++i) data->WSLoad(i);
    RepairLoadedItems();

    const int64_t now = store_access::Now();
    ItemManager* items = ItemManager::get_instance();
    // A deletion moves the later items down, so the same place is looked at again.
    for (int i = 0; i < kKeepingBoxRecords;) {
        const ItemRecord& boxed = items_info[i];
        // An item stamped exactly 86400 seconds ago gives 0 and is already discarded.
        if (boxed.kind != 0 && boxed.stamp + kKeepingBoxSeconds - now <= 0)
            items->Item_ShopDelete(i);
        else
            ++i;
    }
}
