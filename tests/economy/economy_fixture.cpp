/*
 * Builds item records for the economy tests, puts them into the game's global arrays and an
 * in-memory store, and checks both afterwards. Restart gives an empty store, a fixed clock and no
 * item manager. SetInventory and SetBox then fill the arrays and save each record, so that memory
 * and save start out equal. After the tested action ExpectSavedEqualsRecords compares the two
 * sides, and BrokenInvariant returns the first inventory rule that is broken, or an empty string.
 */
#include "economy/economy_fixture.h"

#include <algorithm>
#include <iterator>

#include "economy/item_tables.h"
#include "platform/engine/clock.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

namespace economytest {

// The record stores property before enhancement, the reverse of the parameters here; the 0 is the
// box stamp, which inventory items do not have.
ItemRecord Weapon(int row, int state, int enhance, int property) {
    return ItemRecord{state, kItemWeapon, row, 0, property, enhance};
}
ItemRecord Armour(int row, int state, int enhance, int property) {
    return ItemRecord{state, kItemArmour, row, 0, property, enhance};
}
ItemRecord Helmet(int row, int state, int enhance, int property) {
    return ItemRecord{state, kItemHelmet, row, 0, property, enhance};
}

// Tests rely on this order: sword 0, bow 1, staff 2, armour 3, helmet 4, and the first added item
// at 5.
std::vector<ItemRecord> StartingItems() {
    return {Weapon(kSwordRow, 2), Weapon(kBowRow, 1), Weapon(kStaffRow, 1), Armour(kArmourRow, 2),
            Helmet(kHelmetRow, 2)};
}

// Pads the starting items with copies of one armour; a count of five or less gives just the
// starting items.
std::vector<ItemRecord> FullInventory(int count) {
    std::vector<ItemRecord> inventory = StartingItems();
    while (static_cast<int>(inventory.size()) < count) inventory.push_back(Armour(1));
    return inventory;
}

// Leaves nothing behind from an earlier case: records, store and item manager are all dropped. The
// clock is fixed so that stamps and forge times can be compared exactly.
void EconomyTest::Restart() {
    ResetGameState();
    storage::setCurrent(storage::SettingsStore::inMemory());
    engine::WallClock::instance().setFixed(kNow);
    ItemManager::releaseinstance();
}

// The clock is shared by the whole process, so it goes back to system time for tests outside this
// fixture.
void EconomyTest::TearDown() {
    ItemManager::releaseinstance();
    engine::WallClock::instance().useSystemTime();
}

void EconomyTest::SetInventory(const std::vector<ItemRecord>& records) {
    // A failed ASSERT returns from this method only; the calling test goes on with the old
    // records.
    ASSERT_LE(records.size(), static_cast<size_t>(kInventoryRecords));
    for (int i = 0; i < kInventoryRecords; ++i) {
        // Records past the given ones are emptied and saved too, so a shorter inventory leaves no
        // items of a longer one behind.
        itemi_info[i] = i < static_cast<int>(records.size()) ? records[i] : ItemRecord{};
        data().WISave(i);
    }
}

void EconomyTest::SetBox(const std::vector<ItemRecord>& records) {
    ASSERT_LE(records.size(), static_cast<size_t>(kKeepingBoxRecords));
    for (int i = 0; i < kKeepingBoxRecords; ++i) {
        // Stamps are stored as given, so a test that needs a time of storage has to set it in the
        // record.
        items_info[i] = i < static_cast<int>(records.size()) ? records[i] : ItemRecord{};
        data().WSSave(i);
    }
}

namespace {

// Leaves out empty records, so an index in the result equals the record number only while the
// array has no gaps.
template <size_t N>
std::vector<ItemRecord> occupied(const ItemRecord (&records)[N]) {
    std::vector<ItemRecord> out;
    for (const ItemRecord& r : records)
        if (r.kind != 0) out.push_back(r);
    return out;
}

}  // namespace

std::vector<ItemRecord> EconomyTest::Inventory() const {
    return occupied(itemi_info);
}
std::vector<ItemRecord> EconomyTest::Box() const {
    return occupied(items_info);
}

bool SameItem(const ItemRecord& a, const ItemRecord& b) {
    return a.equip_state == b.equip_state && a.kind == b.kind && a.row == b.row &&
           a.stamp == b.stamp && a.property == b.property && a.enhance == b.enhance;
}

std::string Describe(const ItemRecord& r) {
    return "{state " + std::to_string(r.equip_state) + ", kind " + std::to_string(r.kind) +
           ", row " + std::to_string(r.row) + ", property " + std::to_string(r.property) + ", +" +
           std::to_string(r.enhance) + ", stamp " + std::to_string(r.stamp) + "}";
}

// The load methods write into the global arrays, so these are copied first, each record is loaded
// over them and compared with its copy, and the copies are put back at the end.
void ExpectSavedEqualsRecords() {
    ItemRecord inventory[kInventoryRecords];
    ItemRecord box[kKeepingBoxRecords];
    ForgeJob jobs[kForgeJobs];
    std::copy(std::begin(itemi_info), std::end(itemi_info), inventory);
    std::copy(std::begin(items_info), std::end(items_info), box);
    std::copy(std::begin(itemstr_info), std::end(itemstr_info), jobs);

    DataManager* data = DataManager::get_instance();
    for (int i = 0; i < kInventoryRecords; ++i) {
        // Loading record 0 of a save without items would create a new game's.
        if (i == 0 && inventory[0].kind == 0) continue;
        data->WILoad(i);
        EXPECT_TRUE(SameItem(itemi_info[i], inventory[i]))
            << "inventory " << i << ": saved " << Describe(itemi_info[i]) << ", held "
            << Describe(inventory[i]);
    }
    for (int i = 0; i < kKeepingBoxRecords; ++i) {
        data->WSLoad(i);
        EXPECT_TRUE(SameItem(items_info[i], box[i]))
            << "box " << i << ": saved " << Describe(items_info[i]) << ", held "
            << Describe(box[i]);
    }
    // StrItemLoad takes the kind, counted from 1, while the arrays count from 0.
    for (int k = 1; k <= kForgeJobs; ++k) {
        data->StrItemLoad(k);
        const ForgeJob& saved = itemstr_info[k - 1];
        const ForgeJob& held = jobs[k - 1];
        EXPECT_TRUE(saved.row == held.row && saved.start == held.start &&
                    saved.duration == held.duration && saved.property == held.property &&
                    saved.result_enhance == held.result_enhance)
            << "forge job " << k;
    }
    // Reached even after a mismatch, because the checks above are EXPECT and not ASSERT; the test
    // continues with the records it held.
    std::copy(std::begin(inventory), std::end(inventory), itemi_info);
    std::copy(std::begin(box), std::end(box), items_info);
    std::copy(std::begin(jobs), std::end(jobs), itemstr_info);
}

namespace {

// Items must fill the array from the front. An occupied record after an empty one is reported by
// its own number: occupied, empty, occupied gives "has a gap before 2".
template <size_t N>
std::string packedProblem(const char* what, const ItemRecord (&records)[N]) {
    bool sawEmpty = false;
    for (size_t i = 0; i < N; ++i) {
        if (records[i].kind == 0)
            sawEmpty = true;
        else if (sawEmpty)
            return std::string(what) + " has a gap before " + std::to_string(i);
    }
    return "";
}

}  // namespace

std::string BrokenInvariant(int slots) {
    if (std::string p = packedProblem("the inventory", itemi_info); !p.empty()) return p;
    if (std::string p = packedProblem("the keeping box", items_info); !p.empty()) return p;
    int count = 0, inHand = 0, armour = 0, helmet = 0;
    // Indexed by weapon class 1 to 3; entry 0 stays unused.
    int carried[4] = {};
    for (const ItemRecord& r : itemi_info) {
        if (r.kind == 0) continue;
        ++count;
        // Comes before the class lookup below, so that WeaponClassOf is asked only about rows that
        // exist.
        if (!IsItemRow(r.kind, r.row)) return "a record names no table row: " + Describe(r);
        if (r.stamp != 0) return "an inventory record carries a box stamp: " + Describe(r);
        if (r.equip_state < 0 || r.equip_state > 2) return "bad equip state: " + Describe(r);
        if (r.kind == kItemWeapon) {
            if (r.equip_state == 2) ++inHand;
            // The weapon in hand counts as carried too, so a sound inventory has exactly one for
            // each class: say a sword in hand, a bow and a staff.
            if (r.equip_state != 0) ++carried[WeaponClassOf(r.row)];
        } else if (r.equip_state == 1) {
            return "armour or helmet carried like a weapon: " + Describe(r);
        } else if (r.equip_state == 2) {
            ++(r.kind == kItemArmour ? armour : helmet);
        }
    }
    // The caller passes the slot count it expects, 15 for a new game, since the array itself has
    // room for more.
    if (count > slots)
        return std::to_string(count) + " items in " + std::to_string(slots) + " slots";
    if (inHand != 1) return std::to_string(inHand) + " weapons in hand";
    for (int c = 1; c <= 3; ++c)
        if (carried[c] != 1)
            return std::to_string(carried[c]) + " carried weapons of class " + std::to_string(c);
    if (armour != 1) return std::to_string(armour) + " armours worn";
    if (helmet != 1) return std::to_string(helmet) + " helmets worn";
    return "";
}

}  // namespace economytest
