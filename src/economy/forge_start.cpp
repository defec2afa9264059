/*
 * Turns ItemManager's forge tallies into a list of pairs and chooses how a job on one of them
 * starts.
 */
#include "economy/forge_start.h"

#include "economy/item_manager.h"

std::vector<ForgePair> ForgeablePairs(const ItemManager& items) {
    std::vector<ForgePair> pairs;
    for (int row = 0; row < ItemManager::kTallyRows; ++row) {
        if (int(pairs.size()) >= items.forgeable_total) break;
        // A best copy of -1 marks a row without a pair.
        if (items.best_copy[row] < 0) continue;
        pairs.push_back({row, items.best_copy[row], items.second_copy[row]});
    }
    return pairs;
}

ForgeStartWay HowForgeStarts(ItemManager& items, int kind, int best) {
    // The call also refills property_tally, which the title popup reads.
    return items.Item_PropertiesCount(kind, best) <= 1 ? ForgeStartWay::AtOnce
                                                       : ForgeStartWay::ChooseTitle;
}
