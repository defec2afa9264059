// The shop's rules: what a gacha draw gives, what a box and a gold pack cost, the AP potion,
// and the clocks the rows show.

#include <gtest/gtest.h>

#include <vector>

#include "economy/economy_fixture.h"
#include "economy/gacha_draw.h"
#include "economy/shop_trades.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace economytest {
namespace {

// Pins the shop's rules at the values where an outcome flips. The plain tests hand draws, seconds
// and balances straight to a function. The EconomyTest cases first write gold, potions, AP or
// timers through data(), then trade and read the balances back. Refusals are read back too,
// because a refused trade must take nothing.
TEST(GachaDraw, KindBoundaries) {
    // Of 100 draws, 60 give kind 1 and 20 each give kinds 2 and 3. The 160 lies past that range
    // and must land where 60 does.
    const int cases[][2] = {{0, 1}, {59, 1}, {60, 2}, {79, 2}, {80, 3}, {99, 3}, {160, 2}};
    for (const auto& c : cases) EXPECT_EQ(GachaKindOfDraw(c[0]), c[1]) << c[0];
}

TEST(GachaDraw, RankBoundariesOfBothBoxes) {
    struct Case {
        int box, r, rank;
    };
    // Of 1000 draws the bronze box gives ranks 1 to 4 in shares of 300, 400, 270 and 30, and the
    // gold box ranks 3 to 5 in shares of 500, 350 and 150. Box 2 is neither and gives rank 0.
    const Case cases[] = {
        {kBronzeGachaBox, 0, 1},   {kBronzeGachaBox, 299, 1}, {kBronzeGachaBox, 300, 2},
        {kBronzeGachaBox, 699, 2}, {kBronzeGachaBox, 700, 3}, {kBronzeGachaBox, 969, 3},
        {kBronzeGachaBox, 970, 4}, {kBronzeGachaBox, 999, 4}, {kGoldGachaBox, 0, 3},
        {kGoldGachaBox, 499, 3},   {kGoldGachaBox, 500, 4},   {kGoldGachaBox, 849, 4},
        {kGoldGachaBox, 850, 5},   {kGoldGachaBox, 999, 5},   {2, 500, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GachaRankOfDraw(c.box, c.r), c.rank) << c.box << " " << c.r;
}

TEST(GachaDraw, RankTwoWeaponsArePickedInTableOrder) {
    const std::vector<int> expected = {2, 3, 12, 13, 22, 23, 32, 33};
    ASSERT_EQ(RowsOfRank(kItemWeapon, 2), 8);
    std::vector<int> rows;
    for (int k = 0; k < 8; ++k) rows.push_back(NthRowOfRank(kItemWeapon, 2, k));
    EXPECT_EQ(rows, expected);
    // The index counts from 0, so 8 is one past the last of the eight rows. An index off either
    // end, or kind 4, gives -1 instead of a row.
    EXPECT_EQ(NthRowOfRank(kItemWeapon, 2, 8), -1);
    EXPECT_EQ(NthRowOfRank(kItemWeapon, 2, -1), -1);
    EXPECT_EQ(NthRowOfRank(4, 1, 0), -1);
}

TEST(GachaDraw, EveryKindHasRowsOfEveryRankABoxGives) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int rank = 1; rank <= 5; ++rank) {
            const int n = RowsOfRank(kind, rank);
            EXPECT_GT(n, 0) << kind << " " << rank;
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(ItemRank(kind, NthRowOfRank(kind, rank, k)), rank) << kind << " " << k;
        }
}

TEST(GachaDraw, WhatOpeningABoxCosts) {
    struct Case {
        int box, seconds, gold, potions;
        GachaPayment pay;
    };
    // The timer comes before the money, so zero or negative seconds are free even with empty
    // balances. After that the currencies don't mix: 99 potions don't help at the bronze box, nor
    // 999999 gold at the gold box.
    const Case cases[] = {
        {kBronzeGachaBox, 0, 0, 0, GachaPayment::Free},
        {kBronzeGachaBox, -30, 0, 0, GachaPayment::Free},
        {kBronzeGachaBox, 1, 20000, 0, GachaPayment::Gold},
        {kBronzeGachaBox, 1, 19999, 99, GachaPayment::TooPoor},
        {kGoldGachaBox, 0, 0, 0, GachaPayment::Free},
        {kGoldGachaBox, 1, 0, 3, GachaPayment::Potions},
        {kGoldGachaBox, 1, 999999, 2, GachaPayment::TooPoor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GachaPaymentFor(c.box, c.seconds, c.gold, c.potions), c.pay)
            << c.box << " " << c.seconds << " " << c.gold << " " << c.potions;
}

TEST_F(EconomyTest, PayingForTheGoldBoxWithExactlyThreePotionsLeavesNone) {
    data().GachaTimeCheckLoad(kGoldGachaBox);  // starts both timers: neither is free
    data().CSave(3);
    EXPECT_EQ(PayForGachaBox(kGoldGachaBox), GachaPayment::Potions);
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(PayForGachaBox(kGoldGachaBox), GachaPayment::TooPoor);
    EXPECT_EQ(data().CLoad(), 0);
}

TEST_F(EconomyTest, AFreeBoxRestartsOnlyItsOwnTimer) {
    data().GachaTimeCheckLoad(kBronzeGachaBox);
    data().GachaTimeCheckSave(kBronzeGachaBox, 0);  // free now
    // Five gold is far below the 20000 price, so Free can come only from the timer, and the five
    // must remain.
    SetGold(5);
    EXPECT_EQ(PayForGachaBox(kBronzeGachaBox), GachaPayment::Free);
    EXPECT_EQ(data().GachaTimeCheckLoad(kBronzeGachaBox), 1200 * 60);
    EXPECT_EQ(data().GachaTimeCheckLoad(kGoldGachaBox), 3000 * 60);
    EXPECT_EQ(data().GLoad(), 5);

    SetGold(20000);
    EXPECT_EQ(PayForGachaBox(kBronzeGachaBox), GachaPayment::Gold);
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(data().GachaTimeCheckLoad(kBronzeGachaBox), 1200 * 60);
}

TEST_F(EconomyTest, GoldPacksAtKnightLevelFive) {
    using enum GoldPackPurchase;
    struct Case {
        int pack, potions, potionsLeft, gold;
        GoldPackPurchase outcome;
    };
    // Bigger packs give more gold per potion at this level: 15000, then 18000, then 22500.
    const Case cases[] = {
        {1, 10, 0, 150'000, Bought},     {1, 11, 1, 150'000, Bought},
        {1, 9, 9, 0, TooFewPotions},     {2, 100, 0, 1'800'000, Bought},
        {2, 99, 99, 0, TooFewPotions},   {3, 1000, 0, 22'500'000, Bought},
        {3, 999, 999, 0, TooFewPotions}, {4, 5000, 5000, 0, NoSuchPack},
    };
    for (const Case& c : cases) {
        Restart();
        chardata_info.level = 5;
        data().CSave(c.potions);
        SetGold(0);
        EXPECT_EQ(BuyGoldPack(c.pack), c.outcome) << c.pack << " " << c.potions;
        EXPECT_EQ(data().CLoad(), c.potionsLeft) << c.pack << " " << c.potions;
        EXPECT_EQ(data().GLoad(), c.gold) << c.pack << " " << c.potions;
    }
}

TEST_F(EconomyTest, AGoldPackThePurseCannotHoldIsRefusedAndCostsNothing) {
    chardata_info.level = 5;
    data().CSave(10);
    // Pack 1 adds 150000 gold at level 5, but only 100 more fit in a 32-bit int. The purchase must
    // be refused before a potion is taken.
    SetGold(2147483647 - 100);
    EXPECT_EQ(BuyGoldPack(1), GoldPackPurchase::PurseFull) << "the purse, not the potions";
    EXPECT_EQ(data().CLoad(), 10);
    EXPECT_EQ(data().GLoad(), 2147483647 - 100);
}

TEST_F(EconomyTest, AnAPPotionFillsTheBarOnlyWhenItIsNotFull) {
    data().APtotalSave(120);
    data().APpresentSave(7);
    data().CSave(2);
    EXPECT_TRUE(UseAPPotion());
    EXPECT_EQ(data().APpresentLoad(), 120);
    EXPECT_EQ(data().CLoad(), 1);
    // A bar above the cap is not cut back to 120, yet the potion is still spent. The third call,
    // at the same AP, fails for want of a potion.
    data().APpresentSave(130);  // above the cap after a level-up gift
    EXPECT_TRUE(UseAPPotion());
    EXPECT_EQ(data().APpresentLoad(), 130);
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_FALSE(UseAPPotion());
    EXPECT_EQ(data().CLoad(), 0);
}

TEST(ShopClocks, KeepingBoxAndFreeBoxTexts) {
    const int64_t now = kNow;
    EXPECT_EQ(KeepingBoxSecondsLeft(now - 86399, now), 1);
    EXPECT_EQ(KeepingBoxTimeText(KeepingBoxSecondsLeft(now - 86399, now)), "0:00:01");
    EXPECT_EQ(KeepingBoxSecondsLeft(now - 86400, now), 0);
    EXPECT_EQ(KeepingBoxTimeText(86400), "24:00:00");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours don't roll over into days, and this
    // text leaves them unpadded, while the next-free text pads them to two digits.
    EXPECT_EQ(KeepingBoxTimeText(3725), "1:02:05");
    EXPECT_EQ(KeepingBoxTimeText(-5), "0:00:00");
    EXPECT_EQ(GachaNextFreeText(72000), "Next Free 20:00:00");
    EXPECT_EQ(GachaNextFreeText(180000), "Next Free 50:00:00");
    EXPECT_EQ(GachaNextFreeText(61), "Next Free 00:01:01");
}

}  // namespace
}  // namespace economytest
