#include "content/scan_groups.h"

#include <cstdint>

#include "content/monsters.h"

namespace {

// Upper selector bound (inclusive) of each group, in group order, per tier.
struct TierBands {
    int groups;
    int upper[10];
};
constexpr TierBands kTierBands[4] = {
    {3, {23, 37, 47}},
    {7, {12, 23, 33, 37, 41, 44, 47}},
    {10, {6, 12, 18, 23, 28, 33, 37, 41, 44, 47}},
    {5, {12, 23, 33, 41, 47}},
};

constexpr int kSelectorRange = 48;

int PositiveModulo(int64_t value, int modulus) {
    const int64_t r = value % modulus;
    return static_cast<int>(r < 0 ? r + modulus : r);
}

}  // namespace

int WantedGroup(int tier, int selector) {
    const TierBands& bands = kTierBands[tier >= 0 && tier <= 3 ? tier : 0];
    const int x = PositiveModulo(selector, kSelectorRange);
    for (int g = 0; g < bands.groups; ++g)
        if (x <= bands.upper[g]) return g + 1;
    return bands.groups;  // not reached: every band table ends at 47
}

int GroupRow(int group, int value) {
    const int rows = MonsterRowCount(group);
    if (rows == 0) return 0;
    return PositiveModulo(value, rows);
}
