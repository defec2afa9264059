/*
 * Moves items between the inventory, the keeping box and the purse, and checks that each trade
 * happens completely or not at all. A test sets the records through the fixture, makes one or more
 * trades and compares the counts, the gold and the places of the items. Nearly every test ends by
 * comparing the save with the records, so a change that reaches just one of them fails. Both
 * stores must stay without gaps, since later items are expected to move up after a removal.
 */
#include <climits>
#include <tuple>

#include "economy/economy_fixture.h"
#include "economy/item_prices.h"

namespace economytest {
namespace {

class Trade : public EconomyTest {
protected:
    // The starting items fill positions 0 to 4, so the first bag item stands at position 5, the
    // second at 6 and so on.
    std::vector<ItemRecord> WithBag(const std::vector<ItemRecord>& bag) {
        std::vector<ItemRecord> inventory = StartingItems();
        inventory.insert(inventory.end(), bag.begin(), bag.end());
        return inventory;
    }
};

TEST_F(Trade, SellingPaysTheItemAndClosesTheGap) {
    SetGold(100);
    SetInventory(WithBag({Armour(1), Weapon(kSaberRow, 0, 2, 4), Weapon(kRank5Sword)}));
    // Position 6 is the saber. Its sale brings 19800, and the two items left in the bag are sorted
    // again rather than just moved up.
    ASSERT_TRUE(items().Item_Sell(6));
    EXPECT_EQ(data().GLoad(), 100 + 19800);
    const std::vector<ItemRecord> left = Inventory();
    ASSERT_EQ(left.size(), 7u);
    EXPECT_EQ(left[5].row, kRank5Sword);  // ordered again: rank 5 before rank 1
    EXPECT_EQ(left[6].kind, kItemArmour);
    EXPECT_EQ(items().item_count, 7);
    EXPECT_EQ(BrokenInvariant(15), "");
    ExpectSavedEqualsRecords();
}

TEST_F(Trade, ASaleWhoseMoneyCannotBeHeldKeepsTheItem) {
    SetInventory(WithBag({Weapon(kSaberRow)}));  // sells for 1000
    SetBox({ItemRecord{0, kItemArmour, 2, kNow, 0, 0}});
    SetGold(INT_MAX - 10);
    EXPECT_FALSE(items().ItemShopGetorSell(0, 0));
    // The saber brings 1000 and there is room for 999, so the sale is refused by a single coin.
    // Item, gold and save must stay as they were.
    SetGold(INT_MAX - 999);
    EXPECT_FALSE(items().Item_Sell(5));
    EXPECT_EQ(data().GLoad(), INT_MAX - 999);
    EXPECT_EQ(Inventory().size(), 6u);
    EXPECT_EQ(Box().size(), 1u);
    ExpectSavedEqualsRecords();

    SetGold(INT_MAX - 1000);  // exactly room for it
    EXPECT_TRUE(items().Item_Sell(5));
    EXPECT_EQ(data().GLoad(), INT_MAX);
    EXPECT_EQ(Inventory().size(), 5u);
}

TEST_F(Trade, EquippedAndEmptyRecordsAreNotSold) {
    SetGold(100);
    SetInventory(WithBag({Weapon(kSaberRow)}));
    // Positions 0 to 4 are the equipped starting items, 6 and 199 are empty, and -1 and 200 lie
    // outside the records. Position 5 is left out because it holds the one item that could be
    // sold.
    for (int position : {0, 1, 2, 3, 4, 6, 199, -1, 200}) {
        EXPECT_FALSE(items().Item_Sell(position)) << position;
        EXPECT_EQ(Inventory().size(), 6u);
        EXPECT_EQ(data().GLoad(), 100);
    }
    ExpectSavedEqualsRecords();
}

TEST_F(Trade, AGainGoesToTheInventoryWhileThereIsRoom) {
    SetInventory(StartingItems());
    ASSERT_TRUE(items().ItemGet(kItemHelmet, 7, 5));
    ASSERT_EQ(Inventory().size(), 6u);
    EXPECT_TRUE(SameItem(itemi_info[5], Helmet(7, 0, 0, 5)));
    EXPECT_TRUE(Box().empty());
    ExpectSavedEqualsRecords();
}

// Full means as many items as slots, here 16, and not the end of the record array. The gain goes
// behind the item already in the box and is stamped with the current time, from which its day of
// keeping runs; the older item keeps its own stamp.
TEST_F(Trade, AGainWhileTheInventoryIsFullIsKeptInTheBoxWithTheTime) {
    SetSlots(16);
    SetInventory(FullInventory(16));
    SetBox({ItemRecord{0, kItemArmour, 2, kNow - 100, 0, 0}});
    ASSERT_TRUE(items().ItemGet(kItemWeapon, kRank5Sword, 3));
    EXPECT_EQ(Inventory().size(), 16u);
    ASSERT_EQ(Box().size(), 2u);
    EXPECT_TRUE(SameItem(items_info[1], ItemRecord{0, kItemWeapon, kRank5Sword, kNow, 3, 0}));
    ExpectSavedEqualsRecords();
}

// Fifteen items fill the default slots and fifty fill the box. ItemGet has to report the failure,
// because the gain has nowhere to go and the caller must not treat it as received.
TEST_F(Trade, NothingIsStoredWhenTheInventoryAndTheBoxAreFull) {
    SetInventory(FullInventory());
    SetBox(std::vector<ItemRecord>(50, ItemRecord{0, kItemArmour, 2, kNow, 0, 0}));
    EXPECT_TRUE(items().EverythingFull());
    EXPECT_FALSE(items().ItemGet(kItemWeapon, kSaberRow, 0));
    EXPECT_EQ(Inventory().size(), 15u);
    EXPECT_EQ(Box().size(), 50u);
    ExpectSavedEqualsRecords();
}

// The rows 40, 100 and 128 are too high for weapons, armour and helmets in turn, and a property
// must lie in 0 to 7. Refusing here keeps records without a table row out of both stores.
TEST_F(Trade, AGainOfNoTableRowIsRefused) {
    SetInventory(StartingItems());
    for (auto [kind, row, property] : {std::tuple{0, 0, 0},
                                       {4, 0, 0},
                                       {1, 40, 0},
                                       {2, 100, 0},
                                       {3, 128, 0},
                                       {1, -1, 0},
                                       {1, 0, 8},
                                       {1, 0, -1}})
        EXPECT_FALSE(items().ItemGet(kind, row, property)) << kind << " " << row;
    EXPECT_EQ(Inventory().size(), 5u);
    EXPECT_TRUE(Box().empty());
}

TEST_F(Trade, TakingFromTheBoxMovesTheItemAndClosesTheBox) {
    SetInventory(StartingItems());
    SetBox({ItemRecord{0, kItemArmour, 2, kNow - 50, 1, 3},
            ItemRecord{0, kItemHelmet, 9, kNow, 0, 0}, ItemRecord{0, kItemWeapon, 3, kNow, 0, 1}});
    // The second argument chooses the action: 1 takes the item into the inventory, while 0 and 2
    // sell it in these tests.
    ASSERT_TRUE(items().ItemShopGetorSell(0, 1));
    EXPECT_TRUE(SameItem(itemi_info[5], Armour(2, 0, 3, 1)));  // no stamp in the inventory
    ASSERT_EQ(Box().size(), 2u);
    EXPECT_EQ(items_info[0].row, 9);
    EXPECT_EQ(items_info[1].row, 3);
    EXPECT_EQ(items_info[2].kind, 0);
    ExpectSavedEqualsRecords();
}

TEST_F(Trade, TakingIntoAFullInventoryOrFromAnEmptyPlaceIsRefused) {
    SetInventory(FullInventory());
    SetBox({ItemRecord{0, kItemArmour, 2, kNow, 0, 0}});
    EXPECT_FALSE(items().ItemShopGetorSell(0, 1));
    // One more slot removes the first reason for refusal, so the next calls fail because place 1
    // is empty and place 50 is past the end of the box.
    SetSlots(16);
    EXPECT_FALSE(items().ItemShopGetorSell(1, 1));
    EXPECT_FALSE(items().ItemShopGetorSell(1, 0));
    EXPECT_FALSE(items().ItemShopGetorSell(50, 1));
    EXPECT_EQ(Inventory().size(), 15u);
    EXPECT_EQ(Box().size(), 1u);
    ExpectSavedEqualsRecords();
}

// The first saber is worth 19800 in the inventory and brings 9900 here; the plain one brings 500
// in place of 1000. After the first sale the second item has moved to place 0, which is why both
// calls name the same place.
TEST_F(Trade, SellingFromTheBoxPaysHalf) {
    SetGold(0);
    SetInventory(StartingItems());
    SetBox({ItemRecord{0, kItemWeapon, kSaberRow, kNow, 4, 2},
            ItemRecord{0, kItemWeapon, kSaberRow, kNow, 0, 0}});
    ASSERT_TRUE(items().ItemShopGetorSell(0, 0));
    EXPECT_EQ(data().GLoad(), 9900);
    ASSERT_TRUE(items().ItemShopGetorSell(0, 2));
    EXPECT_EQ(data().GLoad(), 9900 + 500);
    EXPECT_TRUE(Box().empty());
    ExpectSavedEqualsRecords();
}

TEST_F(Trade, DeletingFromTheBoxShiftsTheRestDown) {
    std::vector<ItemRecord> box;
    for (int row = 0; row < 50; ++row) box.push_back(ItemRecord{0, kItemArmour, row, kNow, 0, 0});
    SetBox(box);
    ASSERT_TRUE(items().Item_ShopDelete(10));
    ASSERT_EQ(Box().size(), 49u);
    // Row and place were equal before the deletion. Places below 10 keep their item, and from 10
    // on each holds the row of its former neighbour.
    for (int p = 0; p < 49; ++p) EXPECT_EQ(items_info[p].row, p < 10 ? p : p + 1);
    EXPECT_FALSE(items().Item_ShopDelete(49));  // already empty
    ExpectSavedEqualsRecords();
}

// Swapping with an empty place would leave a hole in front of it, so both places must hold an
// item. Here 5 and 6 do and 7 does not; the box follows the same rule.
TEST_F(Trade, SwapsMayNotOpenAGap) {
    SetInventory(WithBag({Weapon(kSaberRow), Armour(1)}));
    EXPECT_FALSE(items().ItemSwap(6, 7));
    EXPECT_FALSE(items().ItemSwap(0, 150));
    ASSERT_TRUE(items().ItemSwap(5, 6));
    EXPECT_EQ(itemi_info[5].kind, kItemArmour);
    EXPECT_EQ(itemi_info[6].kind, kItemWeapon);
    SetBox({ItemRecord{0, kItemArmour, 2, kNow, 0, 0}, ItemRecord{0, kItemHelmet, 3, kNow, 0, 0}});
    EXPECT_FALSE(items().ItemShopSwap(1, 2));
    ASSERT_TRUE(items().ItemShopSwap(0, 1));
    EXPECT_EQ(items_info[0].kind, kItemHelmet);
    ExpectSavedEqualsRecords();
}

TEST_F(Trade, DeletingLeavesEquippedItemsAndCompactingClosesEveryGap) {
    SetInventory(WithBag({Weapon(kSaberRow), Armour(1), Helmet(9), Weapon(kRank2Bow)}));
    EXPECT_FALSE(items().Item_Delete(0, false));
    EXPECT_FALSE(items().Item_Delete(3, false));
    items().Total_ItemCount(0);
    // With false the record is just emptied and the gap stays, so the positions 7 and 8 still name
    // the helmet and the bow in the next two calls.
    ASSERT_TRUE(items().Item_Delete(5, false));
    ASSERT_TRUE(items().Item_Delete(7, false));
    ASSERT_TRUE(items().Item_Delete(8, false));
    EXPECT_EQ(itemi_info[5].kind, 0);
    // With true the call closes the gaps. It leaves the equipped item at position 0 in place, and
    // the armour moves from 6 to 5.
    ASSERT_TRUE(items().Item_Delete(0, true));
    const std::vector<ItemRecord> left = Inventory();
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(left[5].kind, kItemArmour);
    EXPECT_EQ(items().item_count, 6);
    EXPECT_EQ(BrokenInvariant(15), "");
    ExpectSavedEqualsRecords();
}

}  // namespace
}  // namespace economytest
