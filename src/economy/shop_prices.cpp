/*
 * Answers price and label lookups for the shop from fixed tables and two formulas, keeping no
 * state. Packs and boxes are numbered from 1, so each lookup checks the range before it reads the
 * entry at number minus one.
 */
#include "economy/shop_prices.h"

#include <algorithm>
#include <climits>

namespace {

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

struct GoldPack {
    int potions;
    long long goldPerLevelStep;  // gold for each of the (L + 10) steps
};
constexpr GoldPack kGoldPackTable[kGoldPacks] = {{10, 10'000}, {100, 120'000}, {1000, 1'500'000}};

struct PotionPack {
    int count;
    const char* countText;
    const char* priceText;
};
constexpr PotionPack kPotionPackTable[kPotionPacks] = {
    {5, "x 5", "0.99"}, {50, "x 50", "4.99"}, {150, "x 150", "9.99"}, {500, "x 500", "19.99"}};

struct GachaBox {
    const char* name;
    const char* priceText;
};
constexpr GachaBox kGachaBoxTable[kGachaBoxes] = {{"Bronze\nBox", "20,000"}, {"Gold\nBox", "3"}};

}  // namespace

int SlotGoldPrice(int slots) {
    const long long s = slots;
    // At 15 slots this is 1 × 1 × 2 × 300 + 100 = 700 gold. Working in long long lets the product
    // pass the int range before it is clamped.
    return ClampToInt((s - 14) * (s - 14) * (s - 13) * 300 + 100);
}

int SlotPotionPrice(int slots) {
    // The division drops the remainder, so the price rises by one every ten slots: 25 slots cost 2
    // + 2 = 4.
    return slots / 10 + 2;
}

int GoldPackPotions(int pack) {
    return pack >= 1 && pack <= kGoldPacks ? kGoldPackTable[pack - 1].potions : 0;
}

int GoldPackGold(int pack, int level) {
    if (pack < 1 || pack > kGoldPacks) return 0;
    // 10LL makes the sum and product 64-bit. Pack 3 gives 16,500,000 gold at level 1 and is held
    // at INT_MAX from level 1422.
    return ClampToInt((level + 10LL) * kGoldPackTable[pack - 1].goldPerLevelStep);
}

int PotionPackCount(int pack) {
    return pack >= 1 && pack <= kPotionPacks ? kPotionPackTable[pack - 1].count : 0;
}

const char* PotionPackCountText(int pack) {
    return pack >= 1 && pack <= kPotionPacks ? kPotionPackTable[pack - 1].countText : "";
}

const char* PotionPackPriceText(int pack) {
    return pack >= 1 && pack <= kPotionPacks ? kPotionPackTable[pack - 1].priceText : "";
}

const char* GachaBoxName(int box) {
    return box >= 1 && box <= kGachaBoxes ? kGachaBoxTable[box - 1].name : "";
}

const char* GachaBoxPriceText(int box) {
    return box >= 1 && box <= kGachaBoxes ? kGachaBoxTable[box - 1].priceText : "";
}
