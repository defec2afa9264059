/*
 * Tests the numbers worked out from the inventory records: counts by kind and weapon class, places
 * of the equipped items, the two copies of a row to forge together, property tallies and slots. A
 * test stores records with SetInventory, calls Total_ItemCount, Item_FindEquip or
 * Item_PropertiesCount, and then reads the result fields of items(). Those fields describe the
 * inventory at the time of the call, so the call must be repeated after the records change.
 */
#include "economy/economy_fixture.h"
#include "economy/saved_game_start.h"

namespace economytest {
namespace {

class Counting : public EconomyTest {};

TEST_F(Counting, NewGameHoldsTheFiveEquippedItemsInFifteenSlots) {
    LoadSavedGameAtStart();
    // Kind 0 counts the items without looking for forge pairs of any kind.
    items().Total_ItemCount(0);
    EXPECT_EQ(items().item_count, 5);
    EXPECT_EQ(items().weapon_count, 3);
    EXPECT_EQ(items().sword_count, 1);
    EXPECT_EQ(items().bow_count, 1);
    EXPECT_EQ(items().staff_count, 1);
    EXPECT_EQ(items().armour_count, 1);
    EXPECT_EQ(items().helmet_count, 1);
    EXPECT_EQ(items().SlotCount(), 15);
    EXPECT_EQ(BrokenInvariant(15), "");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(itemi_info[i].enhance, 0);
        EXPECT_EQ(itemi_info[i].property, 0);
    }
    // The equipped places are filled by this call; the starting items lie in the order sword, bow,
    // staff, armour, helmet.
    items().Item_FindEquip();
    EXPECT_EQ(items().sword_slot, 0);
    EXPECT_EQ(items().bow_slot, 1);
    EXPECT_EQ(items().staff_slot, 2);
    EXPECT_EQ(items().active_weapon, 0);
    EXPECT_EQ(items().armour_slot, 3);
    EXPECT_EQ(items().helmet_slot, 4);
}

struct PairCase {
    const char* name;
    std::vector<int> enhancements;  // unequipped copies of one row, from position 5 on
    int best;                       // position, -1 for none
    int second;
};

// The best copy is the first with the highest enhancement, the second is the last with the lowest.
// For +1 +3 +3 +0 +0 at places 5 to 9 that gives 6 and 9. Taking the first for one and the last
// for the other keeps equal copies apart: three +1 copies give 5 and 7, never one place twice.
TEST_F(Counting, PicksTheFirstBestAndTheLastLowestCopy) {
    const PairCase cases[] = {
        {"two +0: lower then higher", {0, 0}, 5, 6},
        {"+2 +1 +0", {2, 1, 0}, 5, 7},
        {"+0 +2: the better one comes later", {0, 2}, 6, 5},
        {"three equal copies", {1, 1, 1}, 5, 7},
        {"+1 +3 +3 +0 +0", {1, 3, 3, 0, 0}, 6, 9},
        {"a single copy is no pair", {4}, -1, -1},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemRecord> inventory = StartingItems();
        for (int e : c.enhancements) inventory.push_back(Weapon(kSaberRow, 0, e));
        SetInventory(inventory);
        items().Total_ItemCount(kItemWeapon);
        // A single copy is still counted here, although both its places stay -1.
        EXPECT_EQ(items().spare_count[kSaberRow], static_cast<int>(c.enhancements.size()));
        EXPECT_EQ(items().best_copy[kSaberRow], c.best);
        EXPECT_EQ(items().second_copy[kSaberRow], c.second);
    }
}

TEST_F(Counting, EquippedCopiesAndOtherKindsAreNoPartners) {
    // The sword in hand is row 0; one more row-0 sword in the bag is still no pair. An armour
    // of row 1 does not pair with a sword of row 1.
    SetInventory({Weapon(kSwordRow, 2), Weapon(kBowRow, 1), Weapon(kStaffRow, 1),
                  Armour(kArmourRow, 2), Helmet(kHelmetRow, 2), Weapon(kSwordRow),
                  Weapon(kSaberRow), Armour(kSaberRow)});
    items().Total_ItemCount(kItemWeapon);
    // Only the sword in the bag is counted, not the equal one in hand, so the row stays below the
    // two copies a pair needs.
    EXPECT_EQ(items().spare_count[kSwordRow], 1);
    EXPECT_EQ(items().best_copy[kSwordRow], -1);
    EXPECT_EQ(items().best_copy[kSaberRow], -1);
    EXPECT_EQ(items().forgeable_total, 0);
}

TEST_F(Counting, ForgeableRowsAreCountedByRankOnlyForTheAskedKind) {
    std::vector<ItemRecord> inventory = StartingItems();
    // Two copies of a rank 1 row, three of a rank 5 row and one of a rank 3 row.
    for (int row : {kSaberRow, kSaberRow, kRank5Sword, kRank5Sword, kRank5Sword, kRank3Sword})
        inventory.push_back(Weapon(row));
    inventory.push_back(Helmet(0));
    inventory.push_back(Helmet(0));  // helmet row 0 is rank 5
    SetInventory(inventory);

    items().Total_ItemCount(kItemWeapon);
    EXPECT_EQ(items().item_count, 13);
    // Index 0 is rank 1. Rows are counted and not copies, so the three rank 5 swords add 1, and
    // the lone rank 3 sword adds nothing: the total is 2.
    EXPECT_EQ(items().forgeable_by_rank[0], 1);
    EXPECT_EQ(items().forgeable_by_rank[2], 0);
    EXPECT_EQ(items().forgeable_by_rank[4], 1);
    EXPECT_EQ(items().forgeable_total, 2);

    // Asking for another kind replaces the earlier results, so the sword pair found before is gone
    // and only the helmet row is left.
    items().Total_ItemCount(kItemHelmet);
    EXPECT_EQ(items().forgeable_by_rank[4], 1);
    EXPECT_EQ(items().forgeable_total, 1);
    EXPECT_EQ(items().best_copy[kSaberRow], -1);

    items().Total_ItemCount(0);
    // The item count covers all kinds whatever kind is asked for: 5 starting items, 6 swords and 2
    // helmets.
    EXPECT_EQ(items().item_count, 13);
    EXPECT_EQ(items().forgeable_total, 0);
    EXPECT_EQ(items().best_copy[0], -1);
}

// Property p is tallied at index p - 1, and copies without a property add nothing. Properties 7,
// 7, 7, 5 give 3 at index 6, 1 at index 4, and 2 as the number of distinct ones returned.
TEST_F(Counting, PropertyTallyCountsTheUnequippedCopiesOfTheRow) {
    struct Case {
        std::vector<int> properties;
        int distinct;
        std::vector<int> tally;  // properties 1-7
    };
    const Case cases[] = {
        {{0, 0}, 0, {0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 2}, 1, {0, 1, 0, 0, 0, 0, 0}},
        {{1, 3}, 2, {1, 0, 1, 0, 0, 0, 0}},
        {{7, 7, 7, 5}, 2, {0, 0, 0, 0, 1, 0, 3}},
    };
    for (const Case& c : cases) {
        std::vector<ItemRecord> inventory = StartingItems();
        for (int p : c.properties) inventory.push_back(Weapon(kSaberRow, 0, 0, p));
        inventory.push_back(Weapon(kRank5Sword, 0, 0, 4));  // another row: not counted
        SetInventory(inventory);
        // Place 5 is the first of the added copies; it tells the method which row to tally.
        EXPECT_EQ(items().Item_PropertiesCount(kItemWeapon, 5), c.distinct);
        EXPECT_EQ(
            std::vector<int>(std::begin(items().property_tally), std::end(items().property_tally)),
            c.tally);
    }
}

TEST_F(Counting, PropertyTallyOfAnEquippedOrMismatchedRecordIsEmpty) {
    SetInventory({Weapon(kSwordRow, 2, 0, 3), Weapon(kBowRow, 1), Weapon(kStaffRow, 1),
                  Armour(kArmourRow, 2), Helmet(kHelmetRow, 2), Weapon(kSwordRow, 0, 0, 3)});
    EXPECT_EQ(items().Item_PropertiesCount(kItemWeapon, 0), 0);  // the sword in hand
    EXPECT_EQ(items().Item_PropertiesCount(kItemArmour, 5), 0);  // the record is a weapon
    EXPECT_EQ(items().Item_PropertiesCount(kItemWeapon, 7), 0);  // an empty record
    EXPECT_EQ(items().Item_PropertiesCount(kItemWeapon, 5), 1);
}

// A stored 0 still gives the 15 slots of a new game, and a stored 250 is cut to 200. At 200 no
// further slot can be bought.
TEST_F(Counting, TheSlotCountStopsAtTheTwoHundredRecords) {
    struct Case {
        int stored, slots;
        bool canBuy;
    };
    for (const Case& c : {Case{0, 15, true}, Case{16, 16, true}, Case{199, 199, true},
                          Case{200, 200, false}, Case{250, 200, false}}) {
        SetSlots(c.stored);
        EXPECT_EQ(items().SlotCount(), c.slots) << c.stored;
        EXPECT_EQ(items().CanBuySlot(), c.canBuy) << c.stored;
    }
    // Every bought slot can be filled; a gain beyond them is kept in the box.
    SetSlots(250);
    SetInventory(FullInventory(200));
    EXPECT_TRUE(items().InventoryFull());
    ASSERT_TRUE(items().ItemGet(kItemHelmet, 9, 0));
    EXPECT_EQ(Box().size(), 1u);
    EXPECT_EQ(BrokenInvariant(200), "");
}

// The rows are picked on both sides of the borders: 3 is hair and 4 is not, 33 is not and 34 is.
// Rows -1 and 128 must give 0 as well.
TEST_F(Counting, HairRows) {
    for (int row : {0, 3, 34, 35, 48, 49, 57, 58, 74, 76, 82, 91, 98, 100, 119, 121})
        EXPECT_EQ(items().Item_isHair(row), 1) << row;
    for (int row : {4, 33, 36, 47, 50, 59, 73, 77, 81, 92, 97, 101, 118, 122, 127, -1, 128})
        EXPECT_EQ(items().Item_isHair(row), 0) << row;
}

}  // namespace
}  // namespace economytest
