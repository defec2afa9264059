// What runs on the wall clock in the hub: the action-point catch-up, the daily check-in and
// its streaks, and forge jobs finished early.

#include "economy/item_manager.h"
#include "hub_fixture.h"
#include "platform/engine/clock.h"
#include "screens/hub/daily_check.h"
#include "screens/hub/hub_action_points.h"
#include "screens/shop/shop_scene.h"

namespace hubtest {
namespace {

// One point comes back per 180 seconds. The seconds already counted in the running period are
// added to those since the saved time, and the result stops at the cap.
TEST_F(HubTest, ActionPointsCatchUpWithThePartOfAPeriodAlreadyCounted) {
    struct Case {
        int ap, cap, counted, elapsed;
        int expected;
    };
    // In the first row 170 + 10 = 180 seconds complete a period, and in the second 179 do not. An
    // hour is worth 20 points, which would lift 90 to 110, so the cap cuts it to 100.
    const Case cases[] = {
        {99, 100, 170, 10, 100},   // the partial period completes: cap reached
        {98, 100, 170, 9, 98},     // one second short
        {90, 100, 0, 180, 91},     // one whole period is one point, not two
        {90, 100, 100, 200, 91},   // 300 s counted in all
        {90, 100, 0, 3600, 100},   // never past the cap
        {120, 100, 0, 3600, 120},  // above the cap nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ap << "/" << c.cap << " +" << c.counted << "+" << c.elapsed);
        data().APtotalSave(c.cap);
        data().APpresentSave(c.ap);
        data().DeTSave(kNow - c.elapsed);
        m_RecoveryTimeCount = c.counted;
        CatchUpActionPointsAtHub();
        EXPECT_EQ(data().APpresentLoad(), c.expected);
        // Below the cap the saved time moves up to now even when no point was earned, as in the 98
        // row, so the same seconds are not counted twice.
        if (c.ap < c.cap) {
            EXPECT_EQ(data().DeTLoad(), kNow);
        }
    }
}

TEST_F(HubTest, TheHubCatchesUpBeforeItsInfoBarShows) {
    hintsShownFor(3);
    data().APtotalSave(100);
    data().APpresentSave(99);
    data().DeTSave(kNow - 10);
    ui();  // the interface of an earlier scene, which set the count
    m_RecoveryTimeCount = 170;
    enterHub();
    // 170 + 10 seconds complete the last missing point during entry. The label must already show
    // it, and at the cap the recovery clock stays hidden and stopped.
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(ui().APLabel()->text(), "100/100");
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
}

TEST(DailyCheck, StreaksRunAcrossMonthEndsAndStartOverAfterFiveDays) {
    struct Case {
        const char* what;
        int stored, month, day;
        bool done;
        int shownDay, value;
    };
    // A stored value is the streak day times 10000, plus the month times 100, plus the day of the
    // month. The month passed in counts from 0 but is stored from 1, so 30 January on streak day 1
    // gives 10130. After day 5 the streak wraps: 50614 is followed by 10615.
    const Case cases[] = {
        {"first check-in ever", 0, 0, 30, false, 1, 10130},
        {"30 January, then 31 January", 10130, 0, 31, false, 2, 20131},
        {"31 January, then 1 March", 20131, 2, 1, false, 3, 30301},
        {"28 February, then 1 March", 30228, 2, 1, false, 4, 40301},
        {"a five-day streak, then the sixth day", 50614, 5, 15, false, 1, 10615},
        {"the same day again", 30615, 5, 15, true, 0, 0},
        {"a day missed", 30613, 5, 15, false, 1, 10615},
        {"the 1st after a day that ends no month", 20215, 2, 1, false, 1, 10301},
        {"the same day a year later", 20615, 5, 15, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyCheckOutcome out = DailyCheckFor(c.stored, c.month, c.day);
        EXPECT_EQ(out.alreadyDone, c.done);
        // When the day is already checked in there is no new streak day or value to compare.
        if (c.done) continue;
        EXPECT_EQ(out.day, c.shownDay);
        EXPECT_EQ(out.newValue, c.value);
    }
    EXPECT_EQ(DailyRewardOf(1).gold, 3000);
    EXPECT_EQ(DailyRewardOf(3).potions, 1);
    EXPECT_EQ(DailyRewardOf(5).potions, 2);
    // The rewards end with day 5; a day beyond the table pays nothing.
    EXPECT_EQ(DailyRewardOf(6).gold + DailyRewardOf(6).potions, 0);
}

TEST_F(HubTest, TheDailyCheckPaysAndMayLiftAPAboveTheCap) {
    hintsShownFor(21);
    data().DailyCheckSave(2 * 10000 + 1113);  // a two-day streak up to yesterday
    data().APtotalSave(70);
    data().APpresentSave(65);
    data().DeTSave(kNow);
    data().CSave(4);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), kDailyCheckOpen);
    // The hub's tick stands still while the popup is open and resumes when it is closed, by the OK
    // button here or by Return in the next test.
    EXPECT_FALSE(h->IsTickRunning());
    // The stored 21113 is day 2 on 13 November; checking in on the 14th makes it day 3, 31114.
    EXPECT_EQ(data().DailyCheckLoad(), 31114);
    // The reward is added without the cap, 65 + 60 = 125 against 70. Above the cap nothing
    // recovers, so the clock is off as it is at the cap.
    EXPECT_EQ(data().APpresentLoad(), 125) << "60 AP on top, past the cap";
    EXPECT_EQ(data().CLoad(), 5) << "day 3 gives a potion";
    EXPECT_EQ(ui().APLabel()->text(), "125/070");
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    // Rows count from 0, so row 2 is today's day 3 with its mark, and row 3 is still to come.
    EXPECT_EQ(textureOf(h->DailyPopupPieces().rows[2]), "list_dailyok3.png");
    EXPECT_EQ(textureOf(h->DailyPopupPieces().rows[3]), "list_daily4.png");

    tapNode(h->DailyPopupPieces().ok);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_TRUE(h->IsTickRunning());
    engine::Director::instance().reset();

    // The second entry finds today's value in the save, so it neither opens the popup nor adds
    // another 60 points.
    enterHub();
    EXPECT_EQ(hub()->PopupState(), kNoPopup) << "once a day";
    EXPECT_EQ(data().APpresentLoad(), 125);
}

TEST_F(HubTest, ReturnClosesTheDailyCheckAsItsOKButtonDoes) {
    hintsShownFor(21);
    data().DailyCheckSave(2 * 10000 + 1113);
    HomeScene* h = enterHub();
    ASSERT_EQ(h->PopupState(), kDailyCheckOpen);
    engine::Director::instance().queueKey(engine::Key::Space);  // not the popup's key
    ticks(1);
    EXPECT_EQ(h->PopupState(), kDailyCheckOpen);
    engine::Director::instance().queueKey(engine::Key::Return);
    ticks(1);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_TRUE(h->IsTickRunning());
    EXPECT_FALSE(h->DailyPopupPieces().ok) << "the popup is gone";
}

TEST_F(HubTest, TheDailyCheckWaitsForMoreThanTwentyWins) {
    hintsShownFor(20);
    data().DailyCheckSave(0);
    enterHub();
    EXPECT_EQ(hub()->PopupState(), kNoPopup);
    // Below the limit nothing is written either, so the first streak day is still to be had later.
    EXPECT_EQ(data().DailyCheckLoad(), 0);
}

// --- forge jobs ---------------------------------------------------------------------------

class HubForgeTest : public HubTest {
protected:
    // A running weapon job with `remaining` seconds left, and a hub with the weapon forge open.
    HomeScene* hubWithWeaponJob(int remaining) {
        hintsShownFor(10);
        // The job began 100 seconds ago and lasts 100 + remaining, which leaves the wanted
        // remainder at kNow. Entry 0 of the array is saved as number 1, the number the hub's
        // timers use too.
        itemstr_info[0] = ForgeJob{0, kNow - 100, 100 + remaining, 1, 2};
        data().StrItemSave(1);
        return enterHub(1);
    }
    // Opens the forge's popup 132 ticks (two seconds) after the hub was built.
    void openForgePopup() {
        // The press accounts for the other 33 of the 132 ticks, at 66 ticks to the second.
        ticks(99);
        press(kWeaponForgeButton);
    }
};

TEST_F(HubForgeTest, FinishingEarlyCostsAPotionPerStartedHourAndGoldPerStartedTenMinutes) {
    struct Case {
        int remaining;
        bool potions;
        int paid;
    };
    // The price is the number of full units plus one: 3599 seconds cost one potion and 3600
    // already two; 599 seconds cost 10000 gold and 600 cost 20000.
    const Case cases[] = {
        {3599, true, 1}, {3600, true, 2}, {599, false, 10000}, {600, false, 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // Each case starts from kNow again, because the job's start time is computed from it.
        engine::WallClock::instance().setFixed(kNow);
        data().CSave(10);
        data().GSave(100000);
        // The popup opens two seconds after the hub is built: the job is set to reach the
        // remainder then.
        HomeScene* h = hubWithWeaponJob(c.remaining + 2);
        openForgePopup();
        ASSERT_EQ(h->PopupState(), kWeaponForgePopup);
        ASSERT_TRUE(h->ForgePopup().IsOpen());
        EXPECT_EQ(c.potions ? h->ForgePopup().PotionPrice() : h->ForgePopup().GoldPrice(), c.paid);
        const int items = OccupiedInventoryRecords();
        tapNode(h->ForgePopup().ButtonSprite(c.potions ? kPopupYes : kForgeGoldButton));
        EXPECT_EQ(h->PopupState(), kNoPopup);
        if (c.potions)
            EXPECT_EQ(data().CLoad(), 10 - c.paid);
        else
            EXPECT_EQ(data().GLoad(), 100000 - c.paid);
        EXPECT_EQ(OccupiedInventoryRecords(), items + 1) << "the forged item is delivered";
        // A result_enhance of 0 marks the forge as empty, and the tests here use it to tell
        // whether a job is still held.
        EXPECT_EQ(itemstr_info[0].result_enhance, 0);
        EXPECT_EQ(h->ForgeTimer(1)->opacity(), 0);
        engine::Director::instance().reset();
    }
}

// The popup opens over its own building: a double click on the building, landing on the
// popup's gold or potion button as it bounces in, finishes nothing; once it stands it does.
TEST_F(HubForgeTest, ADoubleClickOnTheBuildingFinishesNothingUnseen) {
    for (const bool potions : {true, false}) {
        SCOPED_TRACE(potions ? "potions" : "gold");
        engine::WallClock::instance().setFixed(kNow);
        data().CSave(10);
        data().GSave(100000);
        HomeScene* h = hubWithWeaponJob(500);
        ticks(99);
        // Where the popup's button stands once open: on the building too.
        const int id = potions ? kPopupYes : kForgeGoldButton;
        // This first opening only serves to find out where the button comes to rest. Its centre is
        // copied as a plain position, and the popup is closed again before the real double click.
        press(kWeaponForgeButton, 30);
        ASSERT_TRUE(h->ForgePopup().IsOpen());
        const engine::Vec2 button = centreOf(h->ForgePopup().ButtonSprite(id));
        back();
        ticks(30);
        ASSERT_FALSE(h->ForgePopup().IsOpen());
        // A double click there: the second press comes as the popup bounces in.
        tap(button);
        // Seven ticks are short enough that the popup is still bouncing in when the second tap
        // lands.
        ticks(7);
        tap(button);
        ticks(30);
        EXPECT_EQ(h->PopupState(), kWeaponForgePopup) << "still asking";
        EXPECT_EQ(data().CLoad(), 10);
        EXPECT_EQ(data().GLoad(), 100000);
        EXPECT_NE(itemstr_info[0].result_enhance, 0) << "the job runs on";
        // The same button works once the popup is at rest, which shows that the earlier tap was
        // refused for its timing and not for its place.
        tapNode(h->ForgePopup().ButtonSprite(id));
        EXPECT_EQ(itemstr_info[0].result_enhance, 0) << "finished once the popup stands";
        engine::Director::instance().reset();
    }
}

TEST_F(HubForgeTest, AJobThatEndsWhileThePopupIsOpenIsCollectedForFree) {
    for (const bool potions : {true, false}) {
        SCOPED_TRACE(potions ? "potions" : "gold");
        engine::WallClock::instance().setFixed(kNow);
        data().CSave(10);
        data().GSave(100000);
        HomeScene* h = hubWithWeaponJob(5 + 2);
        openForgePopup();
        ASSERT_TRUE(h->ForgePopup().IsOpen());
        // The popup opens with 5 seconds left, and 360 ticks at 66 to the second are about 5.5
        // seconds, so the job is over before the tap.
        ticks(6 * 60);  // the job ends while the player thinks it over
        // Counted after the job has ended but before the tap, so the extra item proves that the
        // tap delivers it and not the end of the countdown.
        const int items = OccupiedInventoryRecords();
        tapNode(h->ForgePopup().ButtonSprite(potions ? kPopupYes : kForgeGoldButton));
        EXPECT_EQ(data().CLoad(), 10) << "nothing is paid for a finished job";
        EXPECT_EQ(data().GLoad(), 100000);
        EXPECT_EQ(OccupiedInventoryRecords(), items + 1) << "the forged item is delivered";
        EXPECT_EQ(itemstr_info[0].result_enhance, 0);
        engine::Director::instance().reset();
    }
}

TEST_F(HubForgeTest, WithoutEnoughPotionsOrGoldTheShopIsOffered) {
    data().CSave(0);
    data().GSave(5);
    HomeScene* h = hubWithWeaponJob(7202);
    openForgePopup();
    // 7200 seconds remain when the popup opens. That is 2 full hours plus one, 3 potions, and 12
    // full ten-minute units plus one, 130000 gold.
    EXPECT_EQ(h->ForgePopup().PotionPrice(), 3);
    EXPECT_EQ(h->ForgePopup().GoldPrice(), 130000);
    EXPECT_EQ(h->ForgePopup().ButtonSprite(kPopupYes)->opacity(), 100) << "dimmed";
    // The dimmed button still takes the tap, but it leads to the shop question instead of paying.
    tapNode(h->ForgePopup().ButtonSprite(kPopupYes));
    EXPECT_EQ(h->PopupState(), kShopForAPAsked);
    EXPECT_EQ(ui().PopupYNKind(), 9);
    back();
    press(kWeaponForgeButton);
    tapNode(h->ForgePopup().ButtonSprite(kForgeGoldButton));
    EXPECT_EQ(h->PopupState(), kShopForGoldAsked);
    EXPECT_EQ(ui().PopupYNKind(), 10);
    tapNode(ui().PopupYesButton());
    engine::Scene* running = engine::Director::instance().runningScene();
    ASSERT_NE(running, nullptr);
    // Guards the call to front() below, which must not be made on an empty list.
    ASSERT_FALSE(running->children().empty());
    const auto* shop = dynamic_cast<const ShopScene*>(running->children().front().get());
    ASSERT_NE(shop, nullptr) << "the hub handed over to the shop";
    EXPECT_EQ(shop->CurrentTab(), ShopScene::kGoldTab) << "the shop opens on its gold tab";
    EXPECT_NE(itemstr_info[0].result_enhance, 0) << "the job still runs";
}

TEST_F(HubForgeTest, ACountdownRunsAndAFinishedJobIsCollectedFromTheBuilding) {
    HomeScene* h = hubWithWeaponJob(3);
    EXPECT_EQ(h->ForgeTimerLabel(1)->text(), "0:00:03");
    EXPECT_EQ(textureOf(h->ForgeTimer(1)), "timer.png");
    // 240 ticks are a little over 3.6 seconds, enough for the 3-second job to end.
    ticks(240);
    EXPECT_EQ(h->ForgeRemainingShown(1), 0);
    EXPECT_EQ(textureOf(h->ForgeTimer(1)), "timerfinished.png");
    EXPECT_EQ(h->ForgeTimerLabel(1)->text(), "");
    const int items = OccupiedInventoryRecords();
    press(kWeaponForgeButton);
    // A finished job has nothing to ask, so the press on the building delivers the item without
    // opening the popup.
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(OccupiedInventoryRecords(), items + 1);
    EXPECT_EQ(hostCalls("updateAchievement"), 1u) << "a +2 weapon on time";
}

TEST_F(HubForgeTest, AFinishedJobWaitsWhileEveryPlaceIsFull) {
    hintsShownFor(10);
    // Started 100 seconds ago and lasting 50, the job is already finished on entry.
    itemstr_info[0] = ForgeJob{0, kNow - 100, 50, 1, 2};
    data().StrItemSave(1);
    // Both the open inventory slots and the keeping box are filled, since a free place in either
    // could take the item.
    for (int i = 0; i < data().SlotLoad(); ++i) {
        itemi_info[i] = ItemRecord{0, 2, 0, 0, 0, 0};
        data().WISave(i);
    }
    for (int i = 0; i < kKeepingBoxRecords; ++i) {
        items_info[i] = ItemRecord{0, 2, 0, kNow, 0, 0};
        data().WSSave(i);
    }
    LoadSavedGameAtStart();
    // Marks hint 15 as read, so that it cannot take the place of the message expected below.
    data().TutoSave(15, 1);
    HomeScene* h = enterHub();
    press(kWeaponForgeButton);
    EXPECT_EQ(h->PopupState(), kMessageOK);
    EXPECT_EQ(ui().PopupYNKind(), 4);
    // The job keeps its result, so the item is not lost and can be collected once there is room.
    EXPECT_NE(itemstr_info[0].result_enhance, 0);
}

}  // namespace
}  // namespace hubtest
