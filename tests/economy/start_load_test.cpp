/*
 * Loads a saved game as the program does at start and checks what the records hold afterwards.
 * Each test puts items into the inventory and the box, clears the records in memory, moves the
 * fixed clock and loads, so what is found can come from the save alone. A box item is dropped once
 * it is a day old, and the survivors close up in their old order.
 */
#include "economy/economy_fixture.h"
#include "economy/saved_game_start.h"
#include "platform/engine/clock.h"

namespace economytest {
namespace {

class StartLoad : public EconomyTest {
protected:
    // Saves a box, forgets every record and loads the save at `now`.
    void LoadAt(int64_t now) {
        ResetGameState();
        // The clock has to be set before the load, because the load compares each item's stamp
        // with it.
        engine::WallClock::instance().setFixed(now);
        LoadSavedGameAtStart();
    }
};

TEST_F(StartLoad, ANewSaveGetsTheKnightAndTheFiveStartingItems) {
    LoadSavedGameAtStart();
    EXPECT_EQ(chardata_info.level, 1);
    EXPECT_EQ(chardata_info.exp, 0);
    EXPECT_EQ(soldata_info.level, 0);
    const std::vector<ItemRecord> inventory = Inventory();
    const std::vector<ItemRecord> expected = StartingItems();
    ASSERT_EQ(inventory.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(SameItem(inventory[i], expected[i]));
    EXPECT_TRUE(Box().empty());
}

// The limit is exact: an item 86399 seconds old stays, and one of 86400 seconds is gone.
TEST_F(StartLoad, AKeptItemLastsOneDay) {
    const int64_t stored = kNow;
    struct Case {
        int64_t now;
        bool kept;
    };
    for (const Case& c :
         {Case{stored + 86399, true}, Case{stored + 86400, false}, Case{stored + 100000, false}}) {
        SCOPED_TRACE(c.now - stored);
        SetInventory(StartingItems());
        SetBox({ItemRecord{0, kItemArmour, 5, stored, 0, 0}});
        LoadAt(c.now);
        EXPECT_EQ(Box().size(), c.kept ? 1u : 0u);
        LoadAt(c.now);  // and the save agrees
        EXPECT_EQ(Box().size(), c.kept ? 1u : 0u);
    }
}

// Expired items stand next to each other at both ends, which catches a removal loop that steps
// past the item that has just moved into the freed place.
TEST_F(StartLoad, EveryExpiredItemGoesAndTheRestMoveUp) {
    const int64_t now = kNow + 200000;
    std::vector<ItemRecord> box;
    const bool expired[] = {true, true, false, true, false, false, true, true};
    // The row equals the starting position, so the rows 2, 4 and 5 later tell which items survived
    // and in which order. Item 0 is exactly at the limit and the other expired ones are a little
    // older.
    for (int i = 0; i < 8; ++i)
        box.push_back(ItemRecord{0, kItemHelmet, i, expired[i] ? now - 86400 - i : now - 5, 0, 0});
    SetInventory(StartingItems());
    SetBox(box);
    LoadAt(now);
    const std::vector<ItemRecord> kept = Box();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].row, 2);
    EXPECT_EQ(kept[1].row, 4);
    EXPECT_EQ(kept[2].row, 5);
    EXPECT_EQ(items_info[3].kind, 0);
    ExpectSavedEqualsRecords();
}

}  // namespace
}  // namespace economytest
