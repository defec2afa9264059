// The forge list and how its jobs start, the equipment screen's tabs, weapon buttons, sale
// questions and slot purchases.

#include <gtest/gtest.h>

#include "economy/equipment_rules.h"
#include "economy/forge_start.h"
#include "economy/shop_prices.h"
#include "economy_fixture.h"

namespace economytest {
namespace {

using ForgeRulesTest = EconomyTest;
using EquipmentRulesTest = EconomyTest;

// The starting items take positions 0 to 4, so the first extra record lands at position 5 and the
// others follow in the order given. The positions expected in the tests below are counted this
// way.
std::vector<ItemRecord> With(std::vector<ItemRecord> extra) {
    std::vector<ItemRecord> all = StartingItems();
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

TEST_F(ForgeRulesTest, NoPairOffersNoRow) {
    // One bag copy, and a copy of a worn row: neither makes a pair.
    SetInventory(With({Weapon(kSaberRow), Weapon(kSwordRow), Armour(5)}));
    // ForgeablePairs is given no kind: the kind counted last decides which records it pairs, so
    // the count has to run after SetInventory and before the query.
    items().Total_ItemCount(kItemWeapon);
    EXPECT_TRUE(ForgeablePairs(items()).empty());
}

// The bag holds the rank 3 sword at 5 (+0) and 7 (+1), the saber at 6 (+2) and 8 (+0), and the
// armour at 9 and 10. Pairs are ordered by row, so the saber (row 1) precedes the rank 3 sword
// (row 4) although the latter comes first in the bag, and best is the copy with the higher
// enhancement wherever it lies.
TEST_F(ForgeRulesTest, PairsComeInRowOrderWithTheirCopies) {
    SetInventory(With({Weapon(kRank3Sword), Weapon(kSaberRow, 0, 2), Weapon(kRank3Sword, 0, 1),
                       Weapon(kSaberRow), Armour(7), Armour(7)}));
    items().Total_ItemCount(kItemWeapon);
    const std::vector<ForgePair> pairs = ForgeablePairs(items());
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].row, kSaberRow);
    EXPECT_EQ(pairs[0].best, 6);  // the +2
    EXPECT_EQ(pairs[0].second, 8);
    EXPECT_EQ(pairs[1].row, kRank3Sword);
    EXPECT_EQ(pairs[1].best, 7);  // the +1
    EXPECT_EQ(pairs[1].second, 5);
    // The armour forge sees only the armours.
    items().Total_ItemCount(kItemArmour);
    const std::vector<ForgePair> armours = ForgeablePairs(items());
    ASSERT_EQ(armours.size(), 1u);
    EXPECT_EQ(armours[0].row, 7);
}

// What decides is how many different non-zero properties the copies carry. With none or one, as in
// {0, 0, 2} or {2, 2}, the job starts at once and takes that property, or 0; with two, as in {0,
// 1, 3}, a title has to be chosen first.
TEST_F(ForgeRulesTest, HowAJobStartsFollowsThePropertiesTheCopiesCarry) {
    struct Case {
        std::vector<int> properties;
        ForgeStartWay way;
        int jobProperty;  // when it starts at once
    };
    const Case cases[] = {
        {{0, 0}, ForgeStartWay::AtOnce, 0},         {{0, 0, 2}, ForgeStartWay::AtOnce, 2},
        {{2, 2}, ForgeStartWay::AtOnce, 2},         {{1, 3}, ForgeStartWay::ChooseTitle, 0},
        {{0, 1, 3}, ForgeStartWay::ChooseTitle, 0},
    };
    for (const Case& c : cases) {
        // A job started by the previous case would still occupy the weapon forge and make
        // ItemStrengthFunc refuse this one.
        Restart();
        std::vector<ItemRecord> bag;
        for (int p : c.properties) bag.push_back(Weapon(kSaberRow, 0, 0, p));
        SetInventory(With(bag));
        SetGold(10000);
        items().Total_ItemCount(kItemWeapon);
        const int best = items().best_copy[kSaberRow];
        ASSERT_GE(best, 0);
        EXPECT_EQ(HowForgeStarts(items(), kItemWeapon, best), c.way) << c.properties.size();
        // Cases that need a title end here without starting a job, so their jobProperty is not
        // read.
        if (c.way != ForgeStartWay::AtOnce) continue;
        ASSERT_TRUE(items().ItemStrengthFunc(kItemWeapon, best, false));
        EXPECT_EQ(itemstr_info[0].property, c.jobProperty);
        EXPECT_EQ(itemstr_info[0].result_enhance, 1);
    }
}

TEST_F(ForgeRulesTest, TwoTitlesOfferBothAndTheChosenOneIsKept) {
    SetInventory(With({Weapon(kSaberRow, 0, 0, 1), Weapon(kSaberRow, 0, 0, 3)}));
    SetGold(10000);
    items().Total_ItemCount(kItemWeapon);
    const int best = items().best_copy[kSaberRow];
    ASSERT_EQ(HowForgeStarts(items(), kItemWeapon, best), ForgeStartWay::ChooseTitle);
    // The tally is indexed by property minus one: entry 0 counts the property 1 copy, entry 2 the
    // property 3 copy.
    EXPECT_EQ(items().property_tally[0], 1);
    EXPECT_EQ(items().property_tally[2], 1);
    items().chosen_title = 1;
    // With picked set, chosen_title decides: property 1 is kept, where an unpicked start would
    // take the higher one, 3.
    ASSERT_TRUE(items().ItemStrengthFunc(kItemWeapon, best, true));
    EXPECT_EQ(itemstr_info[0].property, 1);
}

TEST_F(EquipmentRulesTest, ANewGameListsOneItemPerTab) {
    SetInventory(StartingItems());
    for (int tab = 1; tab <= kEquipmentTabs; ++tab) {
        const std::vector<int> shown = EquipmentTabItems(tab);
        ASSERT_EQ(shown.size(), 1u) << "tab " << tab;
        EXPECT_EQ(shown[0], tab - 1) << "tab " << tab;
    }
}

TEST_F(EquipmentRulesTest, WeaponTabsListTheirClassInInventoryOrder) {
    SetInventory(With(
        {Weapon(kRank2Bow), Armour(6), Weapon(kSaberRow), Weapon(kRank4Staff), Weapon(kBowRow)}));
    EXPECT_EQ(EquipmentTabItems(1), (std::vector<int>{0, 7}));
    // Position 5 holds row 22 and position 9 row 20: a tab keeps the inventory order and does not
    // sort by row.
    EXPECT_EQ(EquipmentTabItems(2), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(EquipmentTabItems(3), (std::vector<int>{2, 8}));
    EXPECT_EQ(EquipmentTabItems(kArmourTab), (std::vector<int>{3, 6}));
    EXPECT_TRUE(EquipmentTabItems(0).empty());
    EXPECT_TRUE(EquipmentTabItems(6).empty());
}

TEST_F(EquipmentRulesTest, WeaponButtonsFindTheCarriedWeaponOfTheirClass) {
    SetInventory(With({Weapon(kRank2Bow), Weapon(kSaberRow)}));
    // The sword is in hand and the bow only carried, yet both are found: the lookup accepts either
    // state and passes over bag records, whose state is 0. A class without weapons gives -1.
    EXPECT_EQ(CarriedWeapon(1), 0);
    EXPECT_EQ(CarriedWeapon(2), 1);  // not the bag's bow
    EXPECT_EQ(CarriedWeapon(3), 2);
    EXPECT_EQ(CarriedWeapon(4), -1);
    EXPECT_EQ(WeaponClassInHand(), 1);
    // The bow in hand: the sword becomes a carried weapon.
    ASSERT_TRUE(items().Item_EquipChange(2, CarriedWeapon(2)));
    EXPECT_EQ(WeaponClassInHand(), 2);
    EXPECT_EQ(itemi_info[0].equip_state, kCarried);
    EXPECT_EQ(itemi_info[1].equip_state, kInUse);
    // Pressing the bow again changes nothing.
    ASSERT_TRUE(items().Item_EquipChange(2, CarriedWeapon(2)));
    EXPECT_EQ(itemi_info[0].equip_state, kCarried);
    EXPECT_EQ(itemi_info[1].equip_state, kInUse);
    EXPECT_EQ(itemi_info[2].equip_state, kCarried);
}

// One question is enough only for an item that is both +0 and of rank 2 or lower; either +1 or
// rank 3 alone brings the second question.
TEST_F(EquipmentRulesTest, CheapUnenhancedItemsAreAskedAboutOnce) {
    struct Case {
        ItemRecord item;
        bool twice;
    };
    const Case cases[] = {
        {Weapon(kSaberRow), false},           // rank 1, +0
        {Weapon(kRank2Bow), false},           // rank 2, +0
        {Weapon(kRank2Bow, 0, 0, 3), false},  // a property does not matter
        {Weapon(kSaberRow, 0, 1), true},      // rank 1, +1
        {Weapon(kRank3Sword), true},          // rank 3
        {Weapon(kRank5Sword), true},
    };
    for (const Case& c : cases) EXPECT_EQ(SaleAsksTwice(c.item), c.twice) << Describe(c.item);
}

TEST_F(EquipmentRulesTest, SlotsCostByTheSlotsBought) {
    struct Case {
        int slots;
        int gold;
        int potions;
    };
    // The potion price is slots / 10 + 2 in integer division: 15 gives 3, 20 gives 4 and 199 gives
    // 21. The gold price at 199 slots still fits an int, whose limit is 2,147,483,647.
    const Case cases[] = {{15, 700, 3}, {20, 75700, 4}, {199, 1'909'755'100, 21}};
    for (const Case& c : cases) {
        SetSlots(c.slots);
        EXPECT_EQ(SlotPrice(SlotCurrency::Gold), c.gold) << c.slots;
        EXPECT_EQ(SlotPrice(SlotCurrency::Potions), c.potions) << c.slots;
        EXPECT_EQ(SlotGoldPrice(c.slots), c.gold);
    }
}

TEST_F(EquipmentRulesTest, ASlotIsBoughtOnlyWithEnoughOfItsCurrency) {
    SetSlots(15);
    // Both purses are one short of the price at 15 slots, 700 gold or 3 potions, and a refused
    // purchase must leave slots, gold and potions as they were.
    SetGold(699);
    data().CSave(2);
    EXPECT_EQ(OfferSlot(SlotCurrency::Gold), SlotOffer::TooPoor);
    EXPECT_EQ(OfferSlot(SlotCurrency::Potions), SlotOffer::TooPoor);
    EXPECT_FALSE(BuySlot(SlotCurrency::Gold));
    EXPECT_FALSE(BuySlot(SlotCurrency::Potions));
    EXPECT_EQ(data().SlotLoad(), 15);
    EXPECT_EQ(data().GLoad(), 699);
    EXPECT_EQ(data().CLoad(), 2);

    SetGold(700);
    ASSERT_EQ(OfferSlot(SlotCurrency::Gold), SlotOffer::Affordable);
    ASSERT_TRUE(BuySlot(SlotCurrency::Gold));
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(data().SlotLoad(), 16);
    data().CSave(3);  // 16 / 10 + 2
    ASSERT_TRUE(BuySlot(SlotCurrency::Potions));
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().SlotLoad(), 17);
}

TEST_F(EquipmentRulesTest, NoSlotIsSoldPastTheLastRecord) {
    // Both currencies are plentiful, so the refusals at 200 slots can only come from the limit,
    // which is the number of inventory records.
    SetGold(2'100'000'000);
    data().CSave(100);
    SetSlots(199);
    ASSERT_TRUE(BuySlot(SlotCurrency::Potions));
    EXPECT_EQ(data().SlotLoad(), 200);
    for (SlotCurrency c : {SlotCurrency::Gold, SlotCurrency::Potions}) {
        EXPECT_EQ(OfferSlot(c), SlotOffer::NoMoreSlots);
        EXPECT_FALSE(BuySlot(c));
    }
    EXPECT_EQ(data().SlotLoad(), 200);
    // Only the purchase of slot 200 was paid for: 100 - (199 / 10 + 2) = 79.
    EXPECT_EQ(data().CLoad(), 79);
}

}  // namespace
}  // namespace economytest
