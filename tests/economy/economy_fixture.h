#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "economy/item_manager.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace economytest {

// Rows of the equipment tables the tests use, with their table values.
inline constexpr int kSwordRow = 0;     // rank 1
inline constexpr int kSaberRow = 1;     // sword, rank 1, price 1000
inline constexpr int kRank5Sword = 9;   // rank 5
inline constexpr int kRank3Sword = 4;   // rank 3
inline constexpr int kBowRow = 20;      // rank 1
inline constexpr int kRank2Bow = 22;    // rank 2
inline constexpr int kStaffRow = 30;    // rank 1
inline constexpr int kRank4Staff = 36;  // rank 4
inline constexpr int kArmourRow = 0;    // rank 1
inline constexpr int kHelmetRow = 3;    // rank 1

inline constexpr int64_t kNow = 1'700'000'000;

ItemRecord Weapon(int row, int state = 0, int enhance = 0, int property = 0);
ItemRecord Armour(int row, int state = 0, int enhance = 0, int property = 0);
ItemRecord Helmet(int row, int state = 0, int enhance = 0, int property = 0);

// The five items of a new game: sword, bow and staff, armour and helmet.
std::vector<ItemRecord> StartingItems();
// The starting items and bag armours up to `count` records: a full bag of a new game's 15
// slots by default (fewer slots than 15 cannot be bought).
std::vector<ItemRecord> FullInventory(int count = 15);

// Each test starts from a fresh process state, an empty in-memory save and the clock fixed at
// kNow; records are written to the save as well, as if they had been loaded from it.
class EconomyTest : public ::testing::Test {
public:
    void SetUp() override { Restart(); }
    void TearDown() override;
    void Restart();  // what SetUp does, for a table of cases that each start afresh

    ItemManager& items() { return *ItemManager::get_instance(); }
    DataManager& data() { return *DataManager::get_instance(); }

    void SetInventory(const std::vector<ItemRecord>& records);
    void SetBox(const std::vector<ItemRecord>& records);
    void SetSlots(int slots) { data().SlotSave(slots); }
    void SetGold(int gold) { data().GSave(gold); }

    std::vector<ItemRecord> Inventory() const;  // the occupied records, in order
    std::vector<ItemRecord> Box() const;
};

bool SameItem(const ItemRecord& a, const ItemRecord& b);
std::string Describe(const ItemRecord& item);

// The save holds exactly what the records hold: nothing was changed without being saved.
void ExpectSavedEqualsRecords();

// Every rule the inventory and the keeping box keep after any operation; empty when all hold.
std::string BrokenInvariant(int slots);

}  // namespace economytest
