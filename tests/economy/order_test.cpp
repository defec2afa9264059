/*
 * Checks what sorting does to the item records: one hand-made inventory with its exact expected
 * order, then twenty random ones of 200 items judged by rules alone. Sorting puts the worn sword,
 * bow, staff, armour and helmet at positions 0 to 4 and the bag after them by falling rank. Both
 * tests end by comparing the saved game with the records, so Rank_ItemArray has to store its
 * result as well as rearrange memory.
 */
#include <algorithm>
#include <random>
#include <tuple>

#include "economy/economy_fixture.h"
#include "economy/item_tables.h"

namespace economytest {
namespace {

class Order : public EconomyTest {};

TEST_F(Order, EquipmentFirstThenTheBagByRankInScanOrder) {
    // The second argument is the equip state, left out for a bag item. Worn and bag items are
    // mixed on purpose: Armour(1) comes first here and ends last.
    SetInventory({Armour(1), Weapon(kBowRow, 1), Weapon(kRank5Sword), Helmet(kHelmetRow, 2),
                  Weapon(kRank4Staff), Weapon(kSwordRow, 2), Weapon(kStaffRow, 1),
                  Armour(kArmourRow, 2), Weapon(kRank2Bow), Helmet(0)});
    items().Rank_ItemArray();
    const std::vector<ItemRecord> expected = {Weapon(kSwordRow, 2),
                                              Weapon(kBowRow, 1),
                                              Weapon(kStaffRow, 1),
                                              Armour(kArmourRow, 2),
                                              Helmet(kHelmetRow, 2),
                                              Weapon(kRank5Sword),
                                              Helmet(0),
                                              Weapon(kRank4Staff),
                                              Weapon(kRank2Bow),
                                              Armour(1)};
    const std::vector<ItemRecord> got = Inventory();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(SameItem(got[i], expected[i])) << i << ": " << Describe(got[i]);
    EXPECT_EQ(items().sword_slot, 0);
    EXPECT_EQ(items().bow_slot, 1);
    EXPECT_EQ(items().staff_slot, 2);
    EXPECT_EQ(items().armour_slot, 3);
    EXPECT_EQ(items().helmet_slot, 4);
    ExpectSavedEqualsRecords();
}

TEST_F(Order, AnyFullInventoryKeepsItsItemsAndEndsSorted) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Restart();
        std::vector<ItemRecord> inventory = StartingItems();
        while (inventory.size() < 200) {
            const int kind = 1 + static_cast<int>(random() % 3);
            // Indexed by kind, so entry 0 is never used: weapons have rows 0 to 39, armours 0 to
            // 99 and helmets 0 to 127.
            const int rows[] = {0, 40, 100, 128};
            // Added items are all unworn, with property 0 to 7 and enhancement 0 to 4, so the worn
            // five come from StartingItems alone.
            inventory.push_back(ItemRecord{0, kind, static_cast<int>(random() % rows[kind]), 0,
                                           static_cast<int>(random() % 8),
                                           static_cast<int>(random() % 5)});
        }
        std::shuffle(inventory.begin(), inventory.end(), random);
        SetSlots(200);
        SetInventory(inventory);

        items().Rank_ItemArray();
        std::vector<ItemRecord> got = Inventory();
        ASSERT_EQ(got.size(), 200u);
        EXPECT_EQ(BrokenInvariant(200), "");
        EXPECT_EQ(WeaponClassOf(got[0].row), 1);
        EXPECT_EQ(WeaponClassOf(got[1].row), 2);
        EXPECT_EQ(WeaponClassOf(got[2].row), 3);
        EXPECT_EQ(got[3].kind, kItemArmour);
        EXPECT_EQ(got[4].kind, kItemHelmet);
        for (int p = 0; p < 5; ++p) EXPECT_NE(got[p].equip_state, 0) << p;
        // Starts at 6 because the comparison looks one back; position 5 is the first bag item, and
        // the worn five need not follow rank.
        for (size_t p = 6; p < got.size(); ++p)
            EXPECT_GE(ItemRank(got[p - 1].kind, got[p - 1].row), ItemRank(got[p].kind, got[p].row))
                << p;

        auto key = [](const ItemRecord& r) {
            return std::tuple(r.kind, r.row, r.equip_state, r.property, r.enhance);
        };
        // Sorting both lists by the same key turns the check into one on contents: an item lost,
        // doubled or altered puts a pair out of step.
        auto byKey = [&](const ItemRecord& a, const ItemRecord& b) { return key(a) < key(b); };
        std::sort(got.begin(), got.end(), byKey);
        std::sort(inventory.begin(), inventory.end(), byKey);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SameItem(got[i], inventory[i]));
        ExpectSavedEqualsRecords();
    }
}

}  // namespace
}  // namespace economytest
