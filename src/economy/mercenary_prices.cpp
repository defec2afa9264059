/*
 * Multiplies the three item ranks, each raised by 2, and scales the product by level for hiring,
 * levelling and rehiring.
 */
#include "economy/mercenary_prices.h"

#include <algorithm>
#include <climits>

#include "economy/item_tables.h"

namespace {

long long RankProduct(int weapon_row, int armour_row, int helmet_row) {
    // The added 2 keeps an unknown row from making the product zero.
    const long long w = ItemRank(kItemWeapon, weapon_row) + 2;
    const long long h = ItemRank(kItemHelmet, helmet_row) + 2;
    const long long a = ItemRank(kItemArmour, armour_row) + 2;
    return w * h * a;
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int HirePrice(int level, int weapon_row, int armour_row, int helmet_row) {
    // Three rank 1 items give 27; at level 5 hiring costs 27 × 15 × 3 + 500 = 1715.
    return ClampToInt(RankProduct(weapon_row, armour_row, helmet_row) * (level + 10LL) * 3 + 500);
}

int LevelUpPrice(int level, int weapon_row, int armour_row, int helmet_row) {
    return ClampToInt(RankProduct(weapon_row, armour_row, helmet_row) * level * 3 + 200);
}

int RehirePrice(int level, int weapon_row, int armour_row, int helmet_row) {
    return ClampToInt(RankProduct(weapon_row, armour_row, helmet_row) * (level + 10LL) * 5);
}
