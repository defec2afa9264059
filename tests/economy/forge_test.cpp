/*
 * Checks the life of a forge job, from using up two copies of an item to handing over the improved
 * one. The first fixture fills the bag with saber copies, counts them and starts a job on the best
 * copy; its tests then compare the job record, the gold and the sabers left. The second fixture
 * writes a finished job straight into the forge's record and checks where the result goes. Both
 * work on the global record arrays and the in-memory save, so a record changed by hand has to be
 * saved too before the two are compared.
 */
#include "economy/economy_fixture.h"
#include "economy/item_prices.h"
#include "platform/engine/clock.h"

namespace economytest {
namespace {

// One saber in the bag, reduced to the two values by which the forge tells copies of the same row
// apart.
struct Copy {
    int enhance, property;
};

// Copy number i of a case lies at position 5 + i, which is how the refusal table can name
// positions directly.
class Forge : public EconomyTest {
protected:
    // The starting items, then the copies of the saber from position 5 on, then one staff
    // that has nothing to do with it.
    void Fill(const std::vector<Copy>& copies, int gold = 1'000'000) {
        Restart();
        std::vector<ItemRecord> inventory = StartingItems();
        for (const Copy& c : copies)
            inventory.push_back(Weapon(kSaberRow, 0, c.enhance, c.property));
        // The staff stands behind the sabers, so the tests can check that removing two records in
        // front of it neither loses it nor changes its place as the last item.
        inventory.push_back(Weapon(kRank4Staff));
        SetInventory(inventory);
        SetGold(gold);
    }

    // What the forge does when started on the row's best copy.
    bool Start(bool picked = false, int title = 0) {
        // The order matters: best_copy is filled by the count, and the property count needs that
        // best copy. The title is set last, just before the start that reads it.
        items().Total_ItemCount(kItemWeapon);
        const int best = items().best_copy[kSaberRow];
        items().Item_PropertiesCount(kItemWeapon, best);
        items().chosen_title = title;
        return items().ItemStrengthFunc(kItemWeapon, best, picked);
    }

    // The sword of the starting items is of another row, so only the copies put in by Fill can
    // appear, in inventory order.
    std::vector<Copy> SabersLeft() const {
        std::vector<Copy> left;
        for (const ItemRecord& r : Inventory())
            if (r.kind == kItemWeapon && r.row == kSaberRow)
                left.push_back({r.enhance, r.property});
        return left;
    }
};

// The best copy is always used up, and its partner depends on the property the job is to have. If
// the best copy already has it, the first other copy goes; if not, the partner is a copy that
// carries it. In the last case the best copy is {2, 0} at position 6, the highest property is 5,
// so {0, 5} goes with it: the job becomes +3 with property 5 and {0, 0} stays.
TEST_F(Forge, ChoosesThePropertyAndUsesUpTheRightPartner) {
    struct Case {
        const char* name;
        std::vector<Copy> copies;
        bool picked;
        int title;
        int jobProperty;
        int jobEnhance;
        std::vector<Copy> left;  // sabers still in the inventory
    };
    const Case cases[] = {
        {"no properties", {{0, 0}, {0, 0}, {0, 0}}, false, 0, 0, 1, {{0, 0}}},
        {"a property-0 copy is improved with the property-3 partner",
         {{0, 0}, {0, 3}, {0, 0}},
         false,
         0,
         3,
         1,
         {{0, 0}}},
        {"properties {0, 0, 2}", {{0, 0}, {0, 0}, {0, 2}}, false, 0, 2, 1, {{0, 0}}},
        {"the kept copy has the property: the first other copy goes",
         {{1, 3}, {0, 0}, {0, 3}},
         false,
         0,
         3,
         2,
         {{0, 3}}},
        {"unpicked {1, 3} takes the highest", {{0, 1}, {0, 3}}, false, 0, 3, 1, {}},
        {"title 1 of {1, 3}", {{0, 1}, {0, 3}, {0, 3}}, true, 1, 1, 1, {{0, 3}}},
        {"title 3 of {1, 3}", {{0, 1}, {0, 3}, {0, 3}}, true, 3, 3, 1, {{0, 3}}},
        {"the best copy comes later", {{0, 5}, {2, 0}, {0, 0}}, false, 0, 5, 3, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.copies);
        ASSERT_TRUE(Start(c.picked, c.title));
        const ForgeJob& job = itemstr_info[0];
        EXPECT_EQ(job.row, kSaberRow);
        EXPECT_EQ(job.property, c.jobProperty);
        EXPECT_EQ(job.result_enhance, c.jobEnhance);
        EXPECT_EQ(job.start, kNow);
        // Time and cost follow the enhancement the best copy had before the job, one below the
        // result: a job for +3 is charged as an improvement of a +2.
        EXPECT_EQ(job.duration, ForgeDuration(c.jobEnhance - 1));
        EXPECT_EQ(data().GLoad(), 1'000'000 - ForgeGoldCost(c.jobEnhance - 1));
        const std::vector<Copy> left = SabersLeft();
        ASSERT_EQ(left.size(), c.left.size());
        for (size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(left[i].enhance, c.left[i].enhance);
            EXPECT_EQ(left[i].property, c.left[i].property);
        }
        EXPECT_EQ(Inventory().back().row, kRank4Staff);
        EXPECT_EQ(BrokenInvariant(15), "");
        ExpectSavedEqualsRecords();
    }
}

// Each case breaks one condition and leaves the others met; 100000 gold is enough for the jobs
// tried here, so only the 5999 case fails on money. A refusal must come before anything is
// removed, paid or written.
TEST_F(Forge, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::vector<Copy> copies;
        int gold;
        bool busy;
        bool picked;
        int title;
        int position;  // -1: the row's best copy
    };
    const Case cases[] = {
        {"a single copy", {{0, 0}}, 100000, false, false, 0, 5},
        {"not the best copy", {{1, 0}, {0, 0}}, 100000, false, false, 0, 6},
        {"gold one short of the cost", {{1, 0}, {1, 0}}, 5999, false, false, 0, -1},
        {"the forge is busy", {{0, 0}, {0, 0}}, 100000, true, false, 0, -1},
        {"a title no copy carries", {{0, 1}, {0, 3}}, 100000, false, true, 2, -1},
        {"picked without a title", {{0, 1}, {0, 3}}, 100000, false, true, 0, -1},
        {"the sword in hand", {{0, 0}, {0, 0}}, 100000, false, false, 0, 0},
        {"an empty record", {{0, 0}, {0, 0}}, 100000, false, false, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.copies, c.gold);
        if (c.busy) {
            // A job of 180 seconds that began 10 seconds ago. It is saved as well, otherwise the
            // comparison of save and records at the end would fail because of this setup.
            itemstr_info[0] = ForgeJob{7, kNow - 10, 180, 0, 1};
            data().StrItemSave(1);
        }
        // Taken after the busy job is put in, so that case checks that the running job is not
        // overwritten.
        const ForgeJob jobBefore = itemstr_info[0];
        const std::vector<ItemRecord> before = Inventory();
        items().Total_ItemCount(kItemWeapon);
        const int position = c.position >= 0 ? c.position : items().best_copy[kSaberRow];
        items().chosen_title = c.title;
        EXPECT_FALSE(items().ItemStrengthFunc(kItemWeapon, position, c.picked));
        EXPECT_EQ(data().GLoad(), c.gold);
        EXPECT_EQ(itemstr_info[0].result_enhance, jobBefore.result_enhance);
        EXPECT_EQ(itemstr_info[0].row, jobBefore.row);
        const std::vector<ItemRecord> after = Inventory();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(SameItem(after[i], before[i]));
        ExpectSavedEqualsRecords();
    }
}

TEST_F(Forge, ExactGoldIsEnough) {
    // Improving a +1 copy costs 6000 gold, one more than the refused 5999 above, and takes 1260
    // seconds.
    Fill({{1, 0}, {1, 0}}, 6000);
    ASSERT_TRUE(Start());
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(itemstr_info[0].duration, 1260);
}

class ForgeDeliveryTest : public EconomyTest {
protected:
    // The forge records are indexed by kind minus one, while StrItemSave takes the kind itself.
    // The job began 1000 seconds ago and lasts 180, so its time is over.
    void Job(int kind, int row, int property, int result) {
        itemstr_info[kind - 1] = ForgeJob{row, kNow - 1000, 180, property, result};
        data().StrItemSave(kind);
    }
};

TEST_F(ForgeDeliveryTest, TheResultGoesToTheInventory) {
    SetInventory(StartingItems());
    Job(kItemArmour, 7, 2, 3);
    ASSERT_TRUE(items().ItemStrengthComplete(kItemArmour));
    ASSERT_EQ(Inventory().size(), 6u);
    // The five starting items fill positions 0 to 4, so the result is appended at 5, unworn, with
    // the job's enhancement 3 and property 2.
    EXPECT_TRUE(SameItem(itemi_info[5], Armour(7, 0, 3, 2)));
    // Delivery clears the job; a result_enhance of 0 marks the forge as free.
    EXPECT_EQ(itemstr_info[1].result_enhance, 0);
    EXPECT_EQ(itemstr_info[1].row, 0);
    ExpectSavedEqualsRecords();
}

TEST_F(ForgeDeliveryTest, ItGoesToTheBoxWhenTheInventoryIsFull) {
    SetInventory(FullInventory());
    Job(kItemHelmet, 9, 0, 1);
    ASSERT_TRUE(items().ItemStrengthComplete(kItemHelmet));
    EXPECT_EQ(Inventory().size(), 15u);
    ASSERT_EQ(Box().size(), 1u);
    // In the record's own field order the property (0) comes before the enhancement (1), the
    // reverse of the arguments of Weapon, Armour and Helmet.
    EXPECT_TRUE(SameItem(items_info[0], ItemRecord{0, kItemHelmet, 9, kNow, 0, 1}));
    ExpectSavedEqualsRecords();
}

TEST_F(ForgeDeliveryTest, ItWaitsWhenEverythingIsFullOrThereIsNoJob) {
    SetInventory(FullInventory());
    // With all 15 slots taken and 50 records in the box there is no room left, so the job must
    // stay in the forge with its result intact.
    SetBox(std::vector<ItemRecord>(50, ItemRecord{0, kItemArmour, 2, kNow, 0, 0}));
    Job(kItemWeapon, kSaberRow, 0, 2);
    EXPECT_FALSE(items().ItemStrengthComplete(kItemWeapon));
    EXPECT_EQ(itemstr_info[0].result_enhance, 2);
    EXPECT_FALSE(items().ItemStrengthComplete(kItemArmour));  // no job
    EXPECT_FALSE(items().ItemStrengthComplete(0));
    EXPECT_EQ(Inventory().size(), 15u);
    ExpectSavedEqualsRecords();
}

}  // namespace
}  // namespace economytest
