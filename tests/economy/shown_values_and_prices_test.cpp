// The values the lists and popups show for an item, and the prices of the hall, the slots
// and the shop's packs.

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "economy/item_values.h"
#include "economy/mercenary_prices.h"
#include "economy/shop_prices.h"

namespace economytest {
namespace {

// Each raised value is the enhancement plus the base times a factor, cut to a whole number at the
// end. For attack the factor grows by 0.4 a level, which gives 1.8 at +2 and 5 at +10. The
// expected lists follow the order attack, speed, defence, weight, hp_bonus, critical.
TEST(ShownItemValues, EnhancementRaisesEachValueAndTruncates) {
    struct Case {
        int kind, row, enhance;
        ItemValues expected;
    };
    // Weapon row 0: attack 7, speed 12.0; row 4: attack 24, speed 22.8. Armour row 0:
    // defence 4, weight 6. Helmet row 3: critical 12, hit-point bonus 3.
    const Case cases[] = {
        {1, 0, 0, {7, 12, 0, 0, 0, 0}},
        {1, 0, 2, {14, 14, 0, 0, 0, 0}},    // 2 + 7 × 1.8 = 14.6; 2 + 12 × 1.02 = 14.24
        {1, 4, 0, {24, 22, 0, 0, 0, 0}},    // 22.8 shows 22
        {1, 4, 10, {130, 35, 0, 0, 0, 0}},  // 10 + 24 × 5; 10 + 22.8 × 1.1 = 35.08
        {2, 0, 0, {0, 0, 4, 6, 0, 0}},
        {2, 0, 2, {0, 0, 9, 6, 0, 0}},  // 2 + 4 × 1.8 = 9.2; the weight never changes
        {3, 3, 0, {0, 0, 0, 0, 3, 12}},
        {3, 3, 2, {0, 0, 0, 0, 8, 16}},  // 2 + 3 × 2; 2 + 12 × 1.2 = 16.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.row << " +" << c.enhance);
        const ItemValues v = ShownItemValues(c.kind, c.row, c.enhance);
        EXPECT_EQ(v.attack, c.expected.attack);
        EXPECT_EQ(v.speed, c.expected.speed);
        EXPECT_EQ(v.defence, c.expected.defence);
        EXPECT_EQ(v.weight, c.expected.weight);
        EXPECT_EQ(v.hp_bonus, c.expected.hp_bonus);
        EXPECT_EQ(v.critical, c.expected.critical);
    }
}

// Kinds 0 and 4, a weapon row past the table, a negative row and a negative enhancement must each
// give zeroes, so a list can show such a record without a lookup outside the tables.
TEST(ShownItemValues, ADamagedRecordShowsNothing) {
    for (auto [kind, row, enhance] :
         {std::tuple{0, 0, 0}, {4, 0, 0}, {1, 40, 0}, {2, -1, 0}, {1, 0, -1}}) {
        const ItemValues v = ShownItemValues(kind, row, enhance);
        EXPECT_EQ(v.attack + v.speed + v.defence + v.weight + v.hp_bonus + v.critical, 0)
            << kind << "/" << row << " +" << enhance;
    }
}

// Each item contributes its rank + 2, and the three are multiplied: rank 1 throughout gives 3 × 3
// × 3 = 27. Times level × 3, here 15, that is 405. Levelling up costs 405 + 200 = 605, hiring 405
// × 3 + 500 = 1715 and rehiring 405 × 5 = 2025.
TEST(MercenaryPrices, HireLevelUpAndRehireFromTheRanksAndTheLevel) {
    // Level 5 with rank 1 items (weapon 0, armour 0, helmet 3).
    EXPECT_EQ(HirePrice(5, 0, 0, 3), 1715);
    EXPECT_EQ(RehirePrice(5, 0, 0, 3), 2025);
    EXPECT_EQ(LevelUpPrice(5, 0, 0, 3), 605);
    // Helmet row 0 is rank 5: 3 × 7 × 3 = 63 in place of 27.
    EXPECT_EQ(HirePrice(5, 0, 0, 0), 63 * 15 * 3 + 500);
    // A row no table has counts as rank 0.
    EXPECT_EQ(LevelUpPrice(1, 99, 0, 3), 2 * 3 * 3 * 3 + 200);
    // At the largest level the plain product is far beyond an int. The price must stay positive
    // and in range, since a wrapped negative price would count as affordable.
    EXPECT_LE(HirePrice(INT_MAX, 0, 0, 0), INT_MAX);
    EXPECT_GT(HirePrice(INT_MAX, 0, 0, 0), 0);
}

// With n = slots - 14 the gold price is n × n × (n + 1) × 300 + 100. For 15 slots n is 1 and the
// price 700; for 20 it is 6 × 6 × 7 × 300 + 100 = 75700.
TEST(ShopPrices, SlotsGrowDearerWithEverySlot) {
    EXPECT_EQ(SlotGoldPrice(15), 700);
    EXPECT_EQ(SlotPotionPrice(15), 3);
    EXPECT_EQ(SlotGoldPrice(20), 75700);
    EXPECT_EQ(SlotPotionPrice(20), 4);
    // This is 1909755100, still below the int limit of 2147483647, so the product needs no wider
    // type at this count.
    EXPECT_EQ(SlotGoldPrice(199), 185 * 185 * 186 * 300 + 100);
}

// At level 5 a potion buys 15000 gold in pack 1, 18000 in pack 2 and 22500 in pack 3. The loop
// checks that this order holds at other levels too, dividing as double so that rounding cannot
// hide a difference.
TEST(ShopPrices, GoldPacksGiveMoreGoldPerPotionTheBiggerTheyAre) {
    EXPECT_EQ(GoldPackGold(1, 5), 150000);
    EXPECT_EQ(GoldPackPotions(1), 10);
    EXPECT_EQ(GoldPackGold(2, 5), 1800000);
    EXPECT_EQ(GoldPackPotions(2), 100);
    EXPECT_EQ(GoldPackGold(3, 5), 22500000);
    EXPECT_EQ(GoldPackPotions(3), 1000);
    for (int level : {1, 50, 999})
        for (int pack = 1; pack < kGoldPacks; ++pack)
            EXPECT_LT(double(GoldPackGold(pack, level)) / GoldPackPotions(pack),
                      double(GoldPackGold(pack + 1, level)) / GoldPackPotions(pack + 1));
    EXPECT_EQ(GoldPackGold(0, 5), 0);
    EXPECT_EQ(GoldPackGold(4, 5), 0);
    EXPECT_EQ(GoldPackPotions(4), 0);
}

// The arrays start at 0 and the packs at 1, hence pack - 1. The loop runs to kPotionPacks, so
// raising that constant means extending the three arrays as well.
TEST(ShopPrices, PotionPacksAndGachaBoxesByNumber) {
    const int counts[] = {5, 50, 150, 500};
    const char* countTexts[] = {"x 5", "x 50", "x 150", "x 500"};
    const char* priceTexts[] = {"0.99", "4.99", "9.99", "19.99"};
    for (int pack = 1; pack <= kPotionPacks; ++pack) {
        EXPECT_EQ(PotionPackCount(pack), counts[pack - 1]);
        EXPECT_STREQ(PotionPackCountText(pack), countTexts[pack - 1]);
        EXPECT_STREQ(PotionPackPriceText(pack), priceTexts[pack - 1]);
    }
    EXPECT_EQ(PotionPackCount(7), 0);
    EXPECT_STREQ(PotionPackCountText(0), "");
    // These text functions number the boxes from 1, with gold as 2, whereas GachaRankOfDraw knows
    // no box 2. The two numberings must not be mixed.
    EXPECT_STREQ(GachaBoxName(1), "Bronze\nBox");
    EXPECT_STREQ(GachaBoxPriceText(1), "20,000");
    EXPECT_STREQ(GachaBoxName(2), "Gold\nBox");
    EXPECT_STREQ(GachaBoxPriceText(2), "3");
    EXPECT_STREQ(GachaBoxName(3), "");
}

}  // namespace
}  // namespace economytest
