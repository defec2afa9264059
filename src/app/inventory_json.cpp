/*
 * Gathers the player's holdings from the two managers and the global record arrays into one JSON
 * object. The ordered type keeps keys as inserted, so the order of the assignments is the order of
 * the output.
 */
#include "app/inventory_json.h"

#include "economy/item_manager.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

nlohmann::ordered_json itemJson(const ItemRecord& item) {
    return {{"equip_state", item.equip_state}, {"kind", item.kind},       {"row", item.row},
            {"property", item.property},       {"enhance", item.enhance}, {"stamp", item.stamp}};
}

nlohmann::ordered_json jobJson(const ForgeJob& job) {
    return {{"row", job.row},
            {"start", job.start},
            {"duration", job.duration},
            {"property", job.property},
            {"result_enhance", job.result_enhance}};
}

// Takes the array by reference so that N is deduced and the loop covers the whole of it, whatever
// its size.
template <size_t N>
nlohmann::ordered_json occupied(const ItemRecord (&records)[N]) {
    // Starts as an explicit array: a default value is null and would print as null, not [], when
    // no record is occupied.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ItemRecord& item : records)
        if (item.kind != 0) list.push_back(itemJson(item));
    return list;
}

}  // namespace

nlohmann::ordered_json BuildInventoryJson() {
    DataManager* data = DataManager::get_instance();
    nlohmann::ordered_json out;
    out["slots"] = ItemManager::get_instance()->SlotCount();
    out["gold"] = data->GLoad();
    out["potions"] = data->CLoad();
    out["items"] = occupied(itemi_info);
    out["box"] = occupied(items_info);
    nlohmann::ordered_json jobs = nlohmann::ordered_json::array();
    // Idle jobs are kept, unlike empty records, so a job's position in the list is its index in
    // the array.
    for (const ForgeJob& job : itemstr_info) jobs.push_back(jobJson(job));
    out["forge"] = jobs;
    return out;
}
