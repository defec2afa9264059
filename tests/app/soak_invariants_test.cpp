// The soak's invariant checks: a new game holds every one, and each kind of damage a rule
// could do is named by the check that must catch it.
#include "app/soak_invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "economy/saved_game_start.h"
#include "platform/engine/clock.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

// The fixed time of these tests, used as well for the box record and the forge job that the damage
// cases plant.
constexpr int64_t kNoon = 1'721'044'800;

// Gives each test a new game loaded from an empty store, with a ledger of the items it starts
// with. The records are globals, so a test damages them directly and SetUp builds them anew.
class SoakInvariants : public ::testing::Test {
protected:
    // The order matters: old managers and records are dropped, then the empty store and the clock
    // are set, then the game is loaded from them. The ledger is taken last, since it counts what
    // the loading gave.
    void SetUp() override {
        ItemManager::releaseinstance();
        DataManager::releaseinstance();
        ResetGameState();
        storage::setCurrent(storage::SettingsStore::inMemory());
        engine::WallClock::instance().setFixed(kNoon);
        LoadSavedGameAtStart();
        data().APtotalLoad();
        expected = ItemsOwnedNow();
    }
    void TearDown() override {
        ItemManager::releaseinstance();
        DataManager::releaseinstance();
        storage::setCurrent(storage::SettingsStore::inMemory());
    }
    static DataManager& data() { return *DataManager::get_instance(); }

    ItemLedger expected;
};

TEST_F(SoakInvariants, ANewGameHoldsEveryInvariantAndItsFiveStartingItems) {
    EXPECT_EQ(CheckSavedGame(expected), "");
    EXPECT_EQ(CheckRecordsSaved(), "");
    EXPECT_EQ(expected.Total(), 5);
    EXPECT_EQ(expected.Count({kItemWeapon, 20, 0, 0}), 1);
}

TEST_F(SoakInvariants, EachKindOfDamageIsNamedByItsInvariant) {
    struct Case {
        const char* what;
        std::function<void(ItemLedger&)> damage;
        const char* invariant;
    };
    // A record begins with equip state, kind and row. State 0 is unequipped, 1 carried and 2 in
    // hand or worn; kind 1 is a weapon, 2 armour and 3 a helmet.
    const ItemRecord spareSword{0, 1, 0, 0, 0, 0};
    // Some damage breaks two rules at once. A sword at place 9 leaves a gap and is also one item
    // too many, yet "inventory:" is expected, so the check of the layout must speak before the
    // ledger's.
    const Case cases[] = {
        {"an item duplicated", [&](ItemLedger&) { itemi_info[5] = spareSword; }, "items: extra"},
        {"an item lost",
         [](ItemLedger& e) {
             // Adding to the ledger alone makes the game look one item short, which is how a loss
             // shows.
             e.Add({kItemArmour, 4, 2, 1});
         },
         "items: missing"},
        {"a forge result lost",
         [](ItemLedger& e) {
             e.Add({kItemHelmet, 3, 0, 1});
         },
         "items: missing"},
        {"gold below zero", [](ItemLedger&) { data().GSave(-1); }, "gold:"},
        {"potions below zero", [](ItemLedger&) { data().CSave(-3); }, "potions:"},
        {"level 0", [](ItemLedger&) { chardata_info.level = 0; }, "level:"},
        {"a level not saved", [](ItemLedger&) { chardata_info.level = 2; }, "level:"},
        {"exp past its bar",
         [](ItemLedger&) {
             // Exp equal to the bar is already too much, as the knight should have gone up a
             // level. It is saved as well, so the fault found is the amount and not an unsaved
             // change.
             chardata_info.exp = ExpToNextLevel(1);
             data().CISave();
         },
         "level:"},
        {"an AP maximum not the level's", [](ItemLedger&) { data().APtotalSave(102); }, "ap_max:"},
        {"a gap in the inventory", [&](ItemLedger&) { itemi_info[9] = spareSword; }, "inventory:"},
        {"more items than slots",
         [&](ItemLedger&) {
             // Fills places 5 to 15 behind the five starting items. That makes 16 in a row without
             // a gap, so the number of slots is what breaks.
             for (int p = 5; p < 16; ++p) itemi_info[p] = spareSword;
         },
         "inventory:"},
        {"a gap in the box", [&](ItemLedger&) { items_info[1] = spareSword; }, "box:"},
        {"an equipped item in the box",
         [](ItemLedger&) { items_info[0] = ItemRecord{2, 2, 0, kNoon, 0, 0}; }, "box:"},
        {"two armours worn", [](ItemLedger&) { itemi_info[5] = ItemRecord{2, 2, 1, 0, 0, 0}; },
         "equip:"},
        {"a carried helmet", [](ItemLedger&) { itemi_info[5] = ItemRecord{1, 3, 0, 0, 0, 0}; },
         "equip:"},
        {"no weapon in hand", [](ItemLedger&) { itemi_info[0].equip_state = 1; }, "equip:"},
        {"two bows carried", [](ItemLedger&) { itemi_info[5] = ItemRecord{1, 1, 20, 0, 0, 0}; },
         "equip:"},
        {"a class without its weapon", [](ItemLedger&) { itemi_info[2].equip_state = 0; },
         "equip:"},
        {"an unknown equip state", [](ItemLedger&) { itemi_info[3].equip_state = 3; }, "equip:"},
        {"the chapter past 80", [](ItemLedger&) { data().ChapterSave(81); }, "chapter:"},
        {"the chapter below 0", [](ItemLedger&) { data().ChapterSave(-1); }, "chapter:"},
        {"a mercenary past the level cap", [](ItemLedger&) { soldata_info.level = kMaxLevel + 1; },
         "mercenary:"},
        {"a forge job of no row",
         [](ItemLedger&) {
             itemstr_info[0] = ForgeJob{5000, kNoon, 60, 0, 1};
         },
         "forge:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand for each case, to undo the damage of the one before. The check that
        // follows proves the start is whole, so what breaks later comes from this case.
        SetUp();
        ASSERT_EQ(CheckSavedGame(expected), "");
        c.damage(expected);
        const std::string broken = CheckSavedGame(expected);
        EXPECT_EQ(broken.rfind(c.invariant, 0), 0u) << broken;
    }
}

TEST_F(SoakInvariants, ARecordChangedWithoutBeingSavedIsFoundAndTheLoadedOnesStay) {
    itemi_info[1].row = 21;
    const std::string broken = CheckRecordsSaved();
    // An item is written as kind, row and two more numbers: 1:20:0+0 is the weapon of row 20.
    EXPECT_EQ(broken, "records: inventory 1 holds 1:21:0+0 but saved 1:20:0+0");
    EXPECT_EQ(itemi_info[1].row, 21) << "the check puts the loaded record back";

    SetUp();
    chardata_info.exp = 7;
    EXPECT_EQ(CheckRecordsSaved().rfind("records: the knight", 0), 0u);
    EXPECT_EQ(chardata_info.exp, 7);
    // Saving the knight brings the store level with the record, and the same check passes again.
    data().CISave();
    EXPECT_EQ(CheckRecordsSaved(), "");
}

TEST(SoakLedger, TheDifferenceNamesWhatIsMissingAndWhatIsExtra) {
    ItemLedger expected, actual;
    // The same item twice, because the ledger counts copies: two expected against one held leaves
    // "x1" missing.
    expected.Add({1, 2, 3, 4});
    expected.Add({1, 2, 3, 4});
    actual.Add({1, 2, 3, 4});
    actual.Add({2, 0, 0, 0});
    EXPECT_EQ(LedgerDifference(expected, actual), "missing 1:2:3+4 x1, extra 2:0:0+0 x1");
    EXPECT_TRUE(actual.Remove({2, 0, 0, 0}));
    // Removing an item that is not there reports false and leaves the counts as they were, so the
    // total below is 2.
    EXPECT_FALSE(actual.Remove({2, 0, 0, 0}));
    actual.Add({1, 2, 3, 4});
    EXPECT_EQ(LedgerDifference(expected, actual), "");
    EXPECT_EQ(actual.Total(), 2);
}

}  // namespace
