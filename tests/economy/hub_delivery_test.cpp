/*
 * Checks how a forge job is collected once its time is over, or finished early for potions or
 * gold, and which result code each attempt returns. The fixture puts a recording host behind the
 * global bridge, so achievements unlocked by a delivery can be read back from the recorded calls.
 * Jobs are written straight into the forge records and saved, and their start is set relative to
 * the fixed clock to make them running or done.
 */
#include <variant>

#include "economy/economy_fixture.h"
#include "economy/forge_delivery.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"

namespace economytest {
namespace {

class HubDelivery : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        host::setBridge(&host_);
        SetInventory(StartingItems());
    }
    // The bridge keeps a plain pointer to host_, which is destroyed with the fixture after
    // TearDown, so it is cleared first.
    void TearDown() override {
        host::setBridge(nullptr);
        EconomyTest::TearDown();
    }

    // A +4 job of the weapon forge (21780 s) started two hours ago: 14580 s are left.
    void RunningJob() {
        // 21780 - 7200 = 14580 seconds remain. The job's result is a +5 saber with property 2.
        itemstr_info[0] = ForgeJob{kSaberRow, kNow - 7200, 21780, 2, 5};
        data().StrItemSave(1);
    }

    std::vector<int> Achievements() const {
        std::vector<int> unlocked;
        // The host receives achievement numbers counted from zero; adding one gives the numbers
        // used in the test tables.
        for (const host::HostCall& call : host_.calls())
            if (call.method == "openAchievement")
                unlocked.push_back(std::get<int>(call.args[0]) + 1);
        return unlocked;
    }

    void FillEverything() {
        SetInventory(FullInventory());
        SetBox(std::vector<ItemRecord>(50, ItemRecord{0, kItemArmour, 2, kNow, 0, 0}));
    }

    host::RecordingHost host_;
};

TEST_F(HubDelivery, AFinishedJobUnlocksTheAchievementOfItsForgeAndResult) {
    struct Case {
        int kind, result, achievement;
    };
    // Each forge has three achievements in a row, chosen by the result: +1 and +2 give the first,
    // +3 and +4 the second, +5 and above the third. For the weapon forge these are 18, 19 and 20.
    const Case cases[] = {{1, 1, 18}, {1, 2, 18}, {1, 3, 19}, {1, 4, 19}, {1, 5, 20}, {1, 9, 20},
                          {2, 1, 15}, {2, 3, 16}, {2, 6, 17}, {3, 2, 12}, {3, 4, 13}, {3, 5, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " +" + std::to_string(c.result));
        // The cases share one host, so calls left from the previous case would show up as extra
        // achievements.
        host_.clear();
        // Started exactly as long ago as it lasts: zero seconds remaining already counts as
        // finished.
        itemstr_info[c.kind - 1] = ForgeJob{2, kNow - 180, 180, 0, c.result};
        data().StrItemSave(c.kind);
        EXPECT_EQ(CollectFinishedForgeJob(c.kind), ForgeDelivery::Delivered);
        EXPECT_EQ(Achievements(), std::vector<int>{c.achievement});
        EXPECT_FALSE(ForgeHasJob(c.kind));
        EXPECT_EQ(itemi_info[5].enhance, c.result);
        // Back to five items, so that the next result lands at position 5 again.
        SetInventory(StartingItems());
    }
}

TEST_F(HubDelivery, ARunningJobIsNotCollectedForFree) {
    RunningJob();
    EXPECT_EQ(ForgeRemaining(1), 14580);
    EXPECT_EQ(CollectFinishedForgeJob(1), ForgeDelivery::StillRunning);
    EXPECT_TRUE(ForgeHasJob(1));
    EXPECT_EQ(Inventory().size(), 5u);
    EXPECT_EQ(CollectFinishedForgeJob(2), ForgeDelivery::NoJob);
}

// The price is the whole hours left plus one: 14580 / 3600 is 4 in integer division, so 5 potions
// are taken and 6 become 1. Finishing early delivers the item but unlocks no achievement.
TEST_F(HubDelivery, FinishingEarlyWithPotionsNeedsMoreThanTheHoursLeft) {
    RunningJob();
    data().CSave(4);  // 14580 / 3600 = 4 is not enough
    EXPECT_EQ(FinishForgeJobWithPotions(1), ForgeDelivery::NotEnoughPotions);
    EXPECT_EQ(data().CLoad(), 4);
    EXPECT_TRUE(ForgeHasJob(1));
    data().CSave(6);
    EXPECT_EQ(FinishForgeJobWithPotions(1), ForgeDelivery::Delivered);
    EXPECT_EQ(data().CLoad(), 1);
    EXPECT_TRUE(SameItem(itemi_info[5], Weapon(kSaberRow, 0, 5, 2)));
    EXPECT_TRUE(Achievements().empty());
    ExpectSavedEqualsRecords();
}

TEST_F(HubDelivery, FinishingEarlyWithGold) {
    RunningJob();
    SetGold(249'999);
    EXPECT_EQ(FinishForgeJobWithGold(1), ForgeDelivery::NotEnoughGold);
    EXPECT_EQ(data().GLoad(), 249'999);
    SetGold(250'000);
    EXPECT_EQ(FinishForgeJobWithGold(1), ForgeDelivery::Delivered);
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_FALSE(ForgeHasJob(1));
    EXPECT_TRUE(Achievements().empty());
}

TEST_F(HubDelivery, AJobThatIsDoneCannotBeFinishedEarlyForAPrice) {
    // The first value is the exact end of the job, the second well past it; both must refuse
    // payment.
    for (const int64_t startedAgo : {21780, 30000}) {
        SCOPED_TRACE(startedAgo);
        itemstr_info[0] = ForgeJob{kSaberRow, kNow - startedAgo, 21780, 2, 5};
        data().StrItemSave(1);
        data().CSave(10);
        SetGold(1'000'000);
        EXPECT_EQ(FinishForgeJobWithPotions(1), ForgeDelivery::NotRunning);
        EXPECT_EQ(FinishForgeJobWithGold(1), ForgeDelivery::NotRunning);
        EXPECT_EQ(data().CLoad(), 10);
        EXPECT_EQ(data().GLoad(), 1'000'000);
        EXPECT_TRUE(ForgeHasJob(1)) << "it waits to be collected for free";
        // Collecting also empties the forge for the next round.
        EXPECT_EQ(CollectFinishedForgeJob(1), ForgeDelivery::Delivered);
    }
    EXPECT_EQ(FinishForgeJobWithPotions(2), ForgeDelivery::NoJob);
    EXPECT_EQ(FinishForgeJobWithGold(3), ForgeDelivery::NoJob);
}

// Potions and gold would cover the price, so the full inventory and box are the only obstacle, and
// nothing may be charged before room is found.
TEST_F(HubDelivery, NothingIsDeliveredOrPaidWhenEverythingIsFull) {
    RunningJob();
    FillEverything();
    data().CSave(10);
    SetGold(1'000'000);
    EXPECT_EQ(FinishForgeJobWithPotions(1), ForgeDelivery::AllSlotsFull);
    EXPECT_EQ(FinishForgeJobWithGold(1), ForgeDelivery::AllSlotsFull);
    // The same job is moved back past its end, because free collection would otherwise answer that
    // it is still running.
    itemstr_info[0].start = kNow - 30000;
    data().StrItemSave(1);
    EXPECT_EQ(CollectFinishedForgeJob(1), ForgeDelivery::AllSlotsFull);
    EXPECT_EQ(data().CLoad(), 10);
    EXPECT_EQ(data().GLoad(), 1'000'000);
    EXPECT_TRUE(ForgeHasJob(1));
    EXPECT_TRUE(Achievements().empty());
    ExpectSavedEqualsRecords();
}

}  // namespace
}  // namespace economytest
