/*
 * Turns an item's table price, enhancement and property, or a forge job's enhancement and
 * remaining time, into gold, potions or seconds, using 64-bit sums that are clamped on return.
 */
#include "economy/item_prices.h"

#include <algorithm>
#include <climits>

#include "economy/item_tables.h"

namespace {

int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

long long leftSeconds(int64_t remaining) {
    return std::max<int64_t>(remaining, 0);
}

}  // namespace

int ItemSellPrice(const ItemRecord& item) {
    const long long price = ItemPrice(item.kind, item.row);
    // Without this, an enhanced record of an unknown row would still earn the 1800 term. A price
    // of 1000 at level 2 with a property gives 9000 + 10800 = 19800.
    if (price == 0) return 0;
    const long long level = std::max(item.enhance, 0);
    const long long propertyFactor = item.property != 0 ? 3 : 1;
    return clampToInt(price * (level + 1) * propertyFactor + 1800 * level * (level + 1));
}

int KeepingBoxSellPrice(const ItemRecord& item) {
    return ItemSellPrice(item) / 2;
}

int ForgeGoldCost(int enhance) {
    const long long level = std::max(enhance, 0);
    return clampToInt(2000 * level * (level + 1) + 2000);
}

int ForgeDuration(int enhance) {
    const long long level = std::max(enhance, 0);
    return clampToInt(level * (level + 1) * (level + 2) * 180 + 180);
}

int ForgePotionsToFinish(int64_t remaining) {
    return clampToInt(leftSeconds(remaining) / 3600 + 1);
}

int ForgeGoldToFinish(int64_t remaining) {
    // Dividing first charges by whole ten-minute steps: 599 seconds cost 10000, 600 cost 20000.
    return clampToInt((leftSeconds(remaining) / 600) * 10000 + 10000);
}
