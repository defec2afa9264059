/*
 * Pins the price formulas to literal results, with no game state set up for them: selling from the
 * inventory or the keeping box, the cost and length of a forge job, and what finishing one early
 * costs.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/item_prices.h"

namespace economytest {
namespace {

TEST(Prices, SellPricesFromTheInventoryAndTheKeepingBox) {
    struct Case {
        ItemRecord item;
        int inventory;
        int box;
    };
    // Property p multiplies the base by p + 1 and adds 1800 x p x (p + 1): for property 1 on a
    // base of 900, 900 x 2 + 3600 = 5400. The box pays half.
    const Case cases[] = {
        {Weapon(kSaberRow, 0, 2, 4), 19800, 9900},  // 1000 x 3 x 3 + 1800 x 2 x 3
        {Weapon(kSaberRow, 0, 2, 0), 13800, 6900},  // 1000 x 3 + 10800
        {Weapon(kSaberRow, 0, 0, 0), 1000, 500},
        {Weapon(kSaberRow, 0, 0, 1), 3000, 1500},
        {Weapon(kSwordRow, 0, 1, 0), 900 * 2 + 3600, (900 * 2 + 3600) / 2},
        {Armour(kArmourRow, 0, 0, 0), 810, 405},
        {Helmet(kHelmetRow, 0, 0, 0), 870, 435},
        {ItemRecord{}, 0, 0},
        {Weapon(40), 0, 0},  // no such row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemSellPrice(c.item), c.inventory) << Describe(c.item);
        EXPECT_EQ(KeepingBoxSellPrice(c.item), c.box) << Describe(c.item);
    }
}

TEST(Prices, ForgeCostAndDurationByEnhancement) {
    // Indexed by the enhancement before forging, so the last entry is the job from +4 to +5.
    const int cost[] = {2000, 6000, 14000, 26000, 42000};
    const int duration[] = {180, 1260, 4500, 10980, 21780};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(ForgeGoldCost(level), cost[level]) << level;
        EXPECT_EQ(ForgeDuration(level), duration[level]) << level;
    }
}

TEST(Prices, FinishingAJobEarly) {
    struct Case {
        int64_t remaining;
        int potions;
        int gold;
    };
    // Potions are remaining / 3600 + 1 and gold is (remaining / 600 + 1) x 10000 in whole numbers,
    // so 3599 s takes 1 potion and 3600 s takes 2; a job already due still costs the minimum.
    const Case cases[] = {
        {180, 1, 10000},    {1260, 1, 30000},   {4500, 2, 80000}, {10980, 4, 190000},
        {21780, 7, 370000}, {14580, 5, 250000}, {3599, 1, 60000}, {3600, 2, 70000},
        {599, 1, 10000},    {600, 1, 20000},    {0, 1, 10000},    {-30, 1, 10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForgePotionsToFinish(c.remaining), c.potions) << c.remaining;
        EXPECT_EQ(ForgeGoldToFinish(c.remaining), c.gold) << c.remaining;
    }
}

}  // namespace
}  // namespace economytest
