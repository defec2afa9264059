// A save damaged between two starts: gaps and impossible equip states are repaired as the
// game loads, so no item hides and no place holds two worn items.
#include "economy/economy_fixture.h"
#include "economy/saved_game_start.h"
#include "platform/store/current_store.h"
#include "state/save_keys.h"

namespace economytest {
namespace {

namespace keys = save_keys;

// Each test writes a sound or impossible save, may spoil values directly in the store, and then
// loads it as a new start would.
class DamagedLoad : public EconomyTest {
protected:
    // SetInventory leaves the records in memory too. They are cleared first, so whatever is found
    // after loading can only have come from the store.
    void Load() {
        ResetGameState();
        LoadSavedGameAtStart();
    }
    // Makes inventory record `i` unreadable, as an edit or a broken copy would.
    static void Damage(int i) {
        // Written straight to the store, past the game's own save methods. One spoilt field is
        // enough for the tests to expect the whole record to be dropped.
        storage::current().setString(keys::Key(keys::kInventory[1], i), "?");
    }
};

TEST_F(DamagedLoad, AnUnreadableRecordLeavesNoGapThatHidesTheItemsAfterIt) {
    SetInventory({Weapon(kSwordRow, kInUse), Weapon(kBowRow, kCarried), Weapon(kStaffRow, kCarried),
                  Armour(kArmourRow, kInUse), Helmet(kHelmetRow, kInUse), Weapon(kSaberRow),
                  Armour(7), Weapon(kSaberRow), Helmet(9)});
    // Record 6 is the armour of row 7, with a sword and a helmet stored after it.
    Damage(6);
    Load();
    const std::vector<ItemRecord> loaded = Inventory();
    ASSERT_EQ(loaded.size(), 8u) << "every item after the damaged record is still counted";
    // The items behind the gap move up one place in their old order: the sword from 7 to 6, the
    // helmet from 8 to 7, and record 8 becomes empty.
    EXPECT_EQ(loaded[6].row, kSaberRow);
    EXPECT_EQ(loaded[7].kind, kItemHelmet);
    EXPECT_EQ(itemi_info[8].kind, 0);
    EXPECT_EQ(BrokenInvariant(15), "");
    // The repair must be written back as well, or the save would still hold the gap at the next
    // start.
    ExpectSavedEqualsRecords();

    // Selling after the load opens no second gap.
    ASSERT_TRUE(items().Item_Sell(5));
    EXPECT_EQ(Inventory().size(), 7u);
    EXPECT_EQ(BrokenInvariant(15), "");
}

// An empty record 0 is also how a save without items looks, and that would bring a new game's
// items. The readable items behind it must prevent this.
TEST_F(DamagedLoad, ADamagedFirstRecordStartsNoNewGameOverTheWornItems) {
    SetInventory({Weapon(kRank5Sword, kInUse), Weapon(kRank2Bow, kCarried),
                  Weapon(kRank4Staff, kCarried), Armour(7, kInUse, 3), Helmet(9, kInUse, 2)});
    Damage(0);
    Load();
    const std::vector<ItemRecord> loaded = Inventory();
    ASSERT_EQ(loaded.size(), 4u) << "the four readable items, and no starting item";
    // The lost sword was the weapon in hand, so the first carried weapon, the bow, is drawn in its
    // place; the staff stays carried.
    EXPECT_TRUE(SameItem(loaded[0], Weapon(kRank2Bow, kInUse)));
    EXPECT_TRUE(SameItem(loaded[1], Weapon(kRank4Staff, kCarried)));
    EXPECT_TRUE(SameItem(loaded[2], Armour(7, kInUse, 3)));
    EXPECT_TRUE(SameItem(loaded[3], Helmet(9, kInUse, 2)));
    ExpectSavedEqualsRecords();
}

TEST_F(DamagedLoad, TheKeepingBoxIsPackedToo) {
    SetInventory(StartingItems());
    SetBox({Helmet(1), Helmet(2), Helmet(4)});
    // Helmet() makes records with stamp 0, so the boxed ones are given a time here and have to be
    // saved again below.
    for (ItemRecord& boxed : items_info) boxed.stamp = boxed.kind ? kNow : 0;
    for (int i = 0; i < 3; ++i) data().WSSave(i);
    storage::current().setInt(keys::Key(keys::kKeepingBox[1], 1), 12);  // no such kind
    Load();
    const std::vector<ItemRecord> box = Box();
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0].row, 1);
    EXPECT_EQ(box[1].row, 4);
    EXPECT_EQ(items_info[1].row, 4) << "moved up into the gap";
    EXPECT_EQ(items_info[2].kind, 0);
    ExpectSavedEqualsRecords();
}

// The first record to claim a place keeps it. A later weapon drops from hand to carried if its
// class has no other carried weapon, and otherwise to the bag; a second armour or helmet goes to
// the bag. If no weapon is in hand, the first carried one is drawn.
TEST_F(DamagedLoad, EachPlaceHoldsAtMostOneWornItem) {
    struct Case {
        const char* what;
        std::vector<ItemRecord> stored;
        std::vector<int> states;  // after loading, record by record
    };
    const Case cases[] = {
        {"two weapons in hand",
         {Weapon(kSwordRow, kInUse), Weapon(kBowRow, kInUse), Weapon(kStaffRow, kCarried),
          Armour(kArmourRow, kInUse), Helmet(kHelmetRow, kInUse)},
         {kInUse, kCarried, kCarried, kInUse, kInUse}},
        {"a second sword in hand and two carried bows",
         {Weapon(kSwordRow, kInUse), Weapon(kSaberRow, kInUse), Weapon(kBowRow, kCarried),
          Weapon(kRank2Bow, kCarried), Armour(kArmourRow, kInUse), Helmet(kHelmetRow, kInUse)},
         {kInUse, kInBag, kCarried, kInBag, kInUse, kInUse}},
        {"an armour worn in the bag and a carried helmet",
         {Weapon(kSwordRow, kInUse), Armour(kArmourRow, kInUse), Helmet(kHelmetRow, kInUse),
          Armour(5, kInUse), Helmet(7, kCarried), Armour(6, kCarried)},
         {kInUse, kInUse, kInUse, kInBag, kInBag, kInBag}},
        {"no weapon in hand: the first carried one is drawn",
         {Weapon(kBowRow, kCarried), Weapon(kStaffRow, kCarried), Armour(kArmourRow, kInUse),
          Helmet(kHelmetRow, kInUse)},
         {kInUse, kCarried, kInUse, kInUse}},
        {"a sound inventory is left as it is",
         StartingItems(),
         {kInUse, kCarried, kCarried, kInUse, kInUse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetInventory(c.stored);
        Load();
        // The repair may change states but must not drop an item, so the expected states line up
        // with the stored records one to one.
        ASSERT_EQ(Inventory().size(), c.states.size());
        for (size_t p = 0; p < c.states.size(); ++p)
            EXPECT_EQ(itemi_info[p].equip_state, c.states[p]) << "record " << p;
        ExpectSavedEqualsRecords();
    }
}

}  // namespace
}  // namespace economytest
