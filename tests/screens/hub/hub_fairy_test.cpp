// The fairies: when they come, how they fly off, and when they are due again.

#include "hub_fixture.h"
#include "platform/engine/clock.h"
#include "screens/hub/fairy.h"

namespace hubtest {
namespace {

// Ticks until fairy f of the hub has gone (at most a minute of flight).
int ticksUntilGone(HomeScene* h, int f) {
    // The tick comes before the look, so the smallest result is 1. A fairy still there after 3600
    // ticks gives -1, which the callers catch by asserting a result above 0.
    for (int t = 1; t <= 3600; ++t) {
        engine::Director::instance().tick();
        if (h->FairyAt(f).sprite == nullptr) return t;
    }
    return -1;
}

TEST(FairyFlight, EachFairyCrossesTurnsAndLeavesOnItsOwnSide) {
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        // The 7 moves the start outwards and the 42 lowers it. Both fairies start at y = 320 - 60
        // - 42 = 218, fairy 0 at x = 568 + 20 + 7 = 595 and fairy 1 at x = -7 - 20 = -27, each
        // just outside its edge of the screen.
        Fairy fairy = LaunchFairy(f, 7, 42, 1);
        EXPECT_FLOAT_EQ(fairy.position.y, 320 - 60 - 42);
        EXPECT_FLOAT_EQ(fairy.position.x, f == 0 ? 568 + 20 + 7 : -7 - 20);
        EXPECT_EQ(fairy.step, f == 0 ? -1 : 1);
        float lowest = 1e9f, highest = -1e9f;
        int ticks = 0;
        // FlyFairy answers false once the flight is over. The limit of 5000 keeps a fairy that
        // never leaves from hanging the test, and the check on ticks then fails.
        while (FlyFairy(fairy, f, 568, 320) && ticks < 5000) {
            ++ticks;
            lowest = std::min(lowest, fairy.position.y);
            highest = std::max(highest, fairy.position.y);
        }
        EXPECT_TRUE(fairy.turned);
        EXPECT_LT(ticks, 5000);
        // Having turned, a fairy goes out over the edge it came in by: fairy 0 past 588 on the
        // right, fairy 1 past -20 on the left.
        if (f == 0)
            EXPECT_GT(fairy.position.x, 568 + 20);
        else
            EXPECT_LT(fairy.position.x, -20);
        EXPECT_GT(lowest, 150) << "it bobs around its band, overshooting a little";
        EXPECT_LT(highest, 310) << "and never leaves the top of the screen";
    }
    // With the fairy at (100, 200), the point (-20, 290) is still a hit, while (-21, 200), one
    // point further left, is not.
    Fairy at{nullptr, {100, 200}};
    EXPECT_TRUE(FairyTouchRect(at).contains({100 - 120, 200 + 90}));
    EXPECT_FALSE(FairyTouchRect(at).contains({100 - 121, 200}));
}

TEST_F(HubTest, AFairyLeavingUntouchedIsDueAgainAfterItsTime) {
    hintsShownFor(10);
    chardata_info.level = 3;
    data().CISave();
    // Only fairy 1 is due: it comes back three minutes after it leaves.
    data().FairyTimeCheckSave(0, 60);
    // A single tick is enough to see which fairy came, and leaves the whole flight to
    // ticksUntilGone.
    HomeScene* h = enterHub(1);
    ASSERT_NE(h->FairyAt(1).sprite, nullptr);
    ASSERT_EQ(h->FairyAt(0).sprite, nullptr);
    ASSERT_GT(ticksUntilGone(h, 1), 0);
    // The wait counts from the moment the fairy left, so the clock is read after the flight and
    // not taken from kNow.
    const int64_t left = engine::WallClock::instance().now();
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 0);
    engine::WallClock::instance().setFixed(left + 179);
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 0);
    engine::WallClock::instance().setFixed(left + 180);
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 1);
    engine::Director::instance().reset();

    // Fairy 0 comes first when both are due, and leaves for ten minutes.
    engine::WallClock::instance().setFixed(left + 4000);
    h = enterHub(1);
    ASSERT_NE(h->FairyAt(0).sprite, nullptr);
    EXPECT_EQ(h->FairyAt(1).sprite, nullptr) << "one fairy at a time";
    ASSERT_GT(ticksUntilGone(h, 0), 0);
    const int64_t gone = engine::WallClock::instance().now();
    // Ten minutes are 600 seconds: one second short the fairy is still away, and on the full time
    // it is due.
    engine::WallClock::instance().setFixed(gone + 599);
    EXPECT_EQ(data().FairyTimeCheckLoad(0), 0);
    engine::WallClock::instance().setFixed(gone + 600);
    EXPECT_EQ(data().FairyTimeCheckLoad(0), 1);
}

TEST_F(HubTest, TouchingTheFirstFairyOffersTheShareForAPotionAndKeepsItAwayHalfADay) {
    hintsShownFor(10);
    chardata_info.level = 3;
    data().CISave();
    // Starting from no potions makes the 1 expected below the share's reward alone.
    data().CSave(0);
    HomeScene* h = enterHub(1);
    ticks(300);  // well inside the screen now
    ASSERT_NE(h->FairyAt(0).sprite, nullptr);
    tap(h->FairyAt(0).position);
    EXPECT_EQ(h->PopupState(), kFairyOfferOpen);
    EXPECT_EQ(h->FairyAt(0).sprite, nullptr);
    const int64_t touched = engine::WallClock::instance().now();
    tapNode(ui().FairyYesButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(hostCalls("CallSNS"), 1u);
    EXPECT_EQ(data().CLoad(), 1);
    // 720 minutes are 43200 seconds. The fairy is not yet due two seconds before that and is due
    // once it is reached.
    engine::WallClock::instance().setFixed(touched + 720 * 60 - 2);
    EXPECT_EQ(data().FairyTimeCheckLoad(0), 0);
    engine::WallClock::instance().setFixed(touched + 720 * 60);
    EXPECT_EQ(data().FairyTimeCheckLoad(0), 1);
}

TEST_F(HubTest, TouchingTheSecondFairyGivesTenAP) {
    hintsShownFor(10);
    chardata_info.level = 3;
    data().CISave();
    // Fairy 0 goes first when both are due, so it is put off here to let fairy 1 come.
    data().FairyTimeCheckSave(0, 60);
    data().APtotalSave(100);
    data().APpresentSave(95);
    // With the stamp at the present moment the catch-up has no elapsed time to pay for, so the
    // count goes from 95 to 105 by the fairy's ten alone.
    data().DeTSave(kNow);
    HomeScene* h = enterHub(1);
    ticks(300);
    ASSERT_NE(h->FairyAt(1).sprite, nullptr);
    tap(h->FairyAt(1).position);
    EXPECT_EQ(h->PopupState(), kFairyAPShown);
    EXPECT_EQ(ui().PopupYNKind(), 17);
    EXPECT_EQ(data().APpresentLoad(), 105) << "past the cap";
    back();
    EXPECT_EQ(h->PopupState(), kNoPopup);
}

TEST_F(HubTest, NoFairiesForAKnightOfLevelTwo) {
    hintsShownFor(10);
    // One level below the tests above, with the same wins and hints, so it is the level that keeps
    // both fairies away.
    chardata_info.level = 2;
    data().CISave();
    HomeScene* h = enterHub(1);
    EXPECT_EQ(h->FairyAt(0).sprite, nullptr);
    EXPECT_EQ(h->FairyAt(1).sprite, nullptr);
}

}  // namespace
}  // namespace hubtest
