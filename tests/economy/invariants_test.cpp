/*
 * Plays twelve seeded runs of 250 steps against the inventory, each from a restarted game with the
 * starting items, 5,000,000 gold and its own number of slots. A step draws a kind, a position and
 * a case number and calls the matching operation, whose own result goes unchecked. BrokenInvariant
 * judges the records after each step, while the saved game is compared once at the end of a run,
 * so the operations must have kept it up to date along the way.
 */
#include <random>

#include "economy/economy_fixture.h"
#include "economy/forge_delivery.h"
#include "platform/engine/clock.h"

namespace economytest {
namespace {

// Random sequences of every operation a scene can call, with arguments that are often
// wrong on purpose: whatever is asked, the inventory's rules hold afterwards and the save
// holds what the records hold.
class Invariants : public EconomyTest {};

TEST_F(Invariants, HoldAfterEveryOperationOfRandomSequences) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Restart();
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const int slots = pick(15, 40);
        SetSlots(slots);
        SetInventory(StartingItems());
        SetGold(5'000'000);
        int64_t now = kNow;
        // Few rows, so pairs to forge come up often.
        auto anyRow = [&](int kind) {
            // Weapon rows come out as 0, 1, 10, 11, 20, 21, 30 or 31, two from each ten; the other
            // kinds use rows 0 to 3.
            return kind == kItemWeapon ? pick(0, 3) * 10 + pick(0, 1) : pick(0, 3);
        };
        for (int step = 0; step < 250; ++step) {
            const int kind = pick(1, 3);
            // Runs from one below the first position to past the last slot: with 15 slots, -1 to
            // 16.
            const int position = pick(-1, slots + 1);
            std::string op;
            switch (pick(0, 12)) {
                case 0:
                case 1:
                case 2:
                    op = "get";
                    items().ItemGet(kind, anyRow(kind), pick(0, 7));
                    break;
                case 3:
                    op = "sell";
                    items().Item_Sell(position);
                    break;
                case 4:
                case 5:
                    op = "equip";
                    items().Item_EquipChange(pick(0, 6), position);
                    break;
                case 6:
                    op = "sort";
                    items().Rank_ItemArray();
                    break;
                case 7:
                    op = "box";
                    items().ItemShopGetorSell(pick(-1, 50), pick(0, 1));
                    break;
                case 8:
                case 9: {
                    op = "forge";
                    items().Total_ItemCount(kind);
                    const int row = anyRow(kind);
                    // Three times in four the copy is the one best_copy holds for the row;
                    // otherwise it is the step's random position, which may hold another kind or
                    // row.
                    const int best = pick(0, 3) == 0 ? position : items().best_copy[row];
                    items().Item_PropertiesCount(kind, best);
                    items().chosen_title = pick(0, 7);
                    items().ItemStrengthFunc(kind, best, pick(0, 1) == 1);
                    break;
                }
                case 10:
                    op = "collect";
                    // Time never runs backwards, and a step of up to 30000 s can outlast the
                    // longest forge job, 21780 s.
                    now += pick(0, 30000);
                    engine::WallClock::instance().setFixed(now);
                    CollectFinishedForgeJob(kind);
                    break;
                case 11:
                    op = "delete";
                    items().Total_ItemCount(0);
                    items().Item_Delete(position, false);
                    items().Item_Delete(0, true);
                    break;
                case 12:
                    op = "swap";
                    items().ItemSwap(position, pick(0, slots));
                    items().ItemShopSwap(pick(0, 50), pick(0, 50));
                    break;
            }
            ASSERT_EQ(BrokenInvariant(slots), "") << "after step " << step << " (" << op << ")";
            ASSERT_LE(items().SlotCount(), kInventoryRecords);
        }
        ExpectSavedEqualsRecords();
    }
}

}  // namespace
}  // namespace economytest
