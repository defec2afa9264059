/*
 * Starts a forge job by trading two copies and gold for a saved job, and later turns that job into
 * an item. ItemStrengthFunc checks everything before its first change, so a refusal costs the
 * player nothing. ItemStrengthComplete stores the result before it clears the job. Both reload the
 * job first and use result_enhance as the busy mark.
 */
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/record_rules.h"
#include "state/store_access.h"

// Returns the first unequipped copy that fits, which need not be the second_copy shown in the
// list; -1 when none does.
int ItemManager::secondCopyToConsume(int kind, int best, int property) const {
    const ItemRecord& kept = itemi_info[best];
    // A partner of the job's own property is used up first so the result keeps it; when the
    // kept copy already has it, any partner will do.
    const bool anyProperty = kept.property == property;
    const int occupied = OccupiedInventoryRecords();
    for (int p = 0; p < occupied; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (p == best || item.kind != kind || item.row != kept.row || IsEquipped(item)) continue;
        if (anyProperty || item.property == property) return p;
    }
    return -1;
}

bool ItemManager::ItemStrengthFunc(int kind, int position, bool picked) {
    if (!IsItemKind(kind) || !IsInventoryPosition(position)) return false;
    DataManager* data = DataManager::get_instance();
    // The saved job is the truth: one still waiting must never be overwritten.
    data->StrItemLoad(kind);
    ForgeJob& job = itemstr_info[kind - 1];
    if (job.result_enhance != 0) return false;

    // best_copy may be stale or belong to another kind, so it is recounted before position is
    // compared with it.
    Total_ItemCount(kind);
    const ItemRecord kept = itemi_info[position];
    if (kept.kind != kind || best_copy[kept.row] != position) return false;
    // The save cannot hold an enhancement beyond kMaxEnhance; forging past it would lose it.
    if (kept.enhance >= kMaxEnhance) return false;
    const int cost = ForgeGoldCost(kept.enhance);
    const int gold = data->GLoad();
    if (gold < cost) return false;

    // Refills property_tally for this row, so a title chosen earlier is tested against the copies
    // as they are now.
    Item_PropertiesCount(kind, position);
    int property = 0;
    if (picked) {
        if (chosen_title < 1 || chosen_title > kItemProperties) return false;
        if (property_tally[chosen_title - 1] == 0) return false;
        property = chosen_title;
    } else {
        // Copies with properties 2 and 5 give 5; when none carries a property the job gets 0.
        for (int p = kItemProperties; p >= 1 && property == 0; --p)
            if (property_tally[p - 1] != 0) property = p;
    }
    const int partner = secondCopyToConsume(kind, position, property);
    if (partner < 0) return false;

    job.row = kept.row;
    job.start = store_access::Now();
    // A +3 copy gives a +4 result, while its price and duration are both worked out from +3.
    job.result_enhance = kept.enhance + 1;
    job.duration = ForgeDuration(kept.enhance);
    job.property = property;
    data->GSave(gold - cost);
    data->StrItemSave(kind);

    // Neither call closes the gap, so position still names the kept copy after the partner is
    // gone. The last call then packs the inventory once for both.
    Item_Delete(partner, false);
    Item_Delete(position, false);
    Item_Delete(0, true);
    return true;
}

bool ItemManager::ItemStrengthComplete(int kind) {
    if (!IsItemKind(kind)) return false;
    DataManager* data = DataManager::get_instance();
    data->StrItemLoad(kind);
    ForgeJob& job = itemstr_info[kind - 1];
    if (job.result_enhance == 0) return false;

    const ItemRecord result{kInBag, kind, job.row, 0, job.property, job.result_enhance};
    // A free record beyond the bought slots must not be used, so a full inventory sends the result
    // to the box.
    const int p = InventoryFull() ? -1 : firstEmptyInventoryRecord();
    if (p >= 0) {
        itemi_info[p] = result;
        data->WISave(p);
    } else {
        const int b = firstEmptyBoxRecord();
        // The job has not been touched yet, so it goes on waiting in the forge.
        if (b < 0) return false;
        items_info[b] = result;
        items_info[b].stamp = store_access::Now();
        data->WSSave(b);
    }
    job = ForgeJob{};
    data->StrItemSave(kind);
    return true;
}
