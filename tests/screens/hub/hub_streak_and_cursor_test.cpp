// What the hub works out when it is built: each day of the check-in streak and what it pays,
// the action-point catch-up's recovery count, and the chapter stage its popup opens on.

#include <string>

#include "hub_fixture.h"
#include "screens/hub/daily_check.h"
#include "screens/hub/hub_action_points.h"
#include "ui/action_points.h"

namespace hubtest {
namespace {

TEST_F(HubTest, EveryDayOfTheStreakPaysItsOwnReward) {
    struct Case {
        int streakSoFar;  // days checked in up to yesterday (13 November)
        int gold, potions;
    };
    // Read as streak so far, gold, potions: a player with two days behind him is on day 3 and gets
    // one potion and no gold.
    const Case cases[] = {{0, 3000, 0}, {1, 5000, 0}, {2, 0, 1}, {3, 10000, 0}, {4, 0, 2}};
    for (const Case& c : cases) {
        const int day = c.streakSoFar + 1;
        SCOPED_TRACE(day);
        hintsShownFor(21);
        // The stored value is streak * 10000 + month * 100 + day, so three days up to 13 November
        // are 31113, and today's visit makes it 41114. This has to follow hintsShownFor, which
        // marks today's check-in as done and would keep the popup shut.
        data().DailyCheckSave(c.streakSoFar == 0 ? 0 : c.streakSoFar * 10000 + 1113);
        data().GSave(100);
        data().CSave(4);
        data().APtotalSave(70);
        data().APpresentSave(10);
        // No time has passed since the stamp, so the catch-up adds nothing and the rise from 10 is
        // the check-in's own.
        data().DeTSave(kNow);
        HomeScene* h = enterHub();
        ASSERT_EQ(h->PopupState(), kDailyCheckOpen);
        // The new streak and the rewards are already saved while the popup is open, before any
        // tap.
        EXPECT_EQ(data().DailyCheckLoad(), day * 10000 + 1114);
        EXPECT_EQ(data().GLoad(), 100 + c.gold);
        EXPECT_EQ(data().CLoad(), 4 + c.potions);
        EXPECT_EQ(data().APpresentLoad(), 10 + kDailyCheckAP);
        for (int i = 0; i < kDailyStreakDays; ++i) {
            // Rows up to and including today carry the ticked picture: on day 3, row 2 shows
            // list_dailyok3.png and row 3 shows list_daily4.png.
            const std::string want =
                (i < day ? "list_dailyok" : "list_daily") + std::to_string(i + 1) + ".png";
            EXPECT_EQ(textureOf(h->DailyPopupPieces().rows[i]), want) << "row " << i;
        }
        // Running the fixture's own hooks gives the next case a fresh save, and the last SetUp
        // leaves a game for the framework's closing TearDown.
        TearDown();
        SetUp();
    }
}

TEST(DailyCheck, AStreakRunsOnFromNewYearsEve) {
    struct Case {
        const char* what;
        int stored, month, day;
        int shownDay, value;
    };
    // The month passed in counts from 0, the stored one from 1. 31231 is day 3 on 31 December, so
    // 1 January gives day 4 and 40101; a missed day or a finished fifth day starts again at 1.
    const Case cases[] = {
        {"31 December, then 1 January", 31231, 0, 1, 4, 40101},
        {"30 December, then 1 January", 31230, 0, 1, 1, 10101},
        {"31 December after a full streak", 51231, 0, 1, 1, 10101},
        {"1 January, then 2 January", 40101, 0, 2, 5, 50102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DailyCheckOutcome out = DailyCheckFor(c.stored, c.month, c.day);
        EXPECT_FALSE(out.alreadyDone);
        EXPECT_EQ(out.day, c.shownDay);
        EXPECT_EQ(out.newValue, c.value);
    }
}

TEST_F(HubTest, TheCatchUpRestartsTheRecoveryCountFromTheFreshStamp) {
    struct Case {
        const char* what;
        int ap, cap, counted, elapsed;
        int count;  // the recovery count afterwards
    };
    const int fresh = static_cast<int>(kNow % kRecoverySeconds);
    // Were the fresh count 0, a plain reset to zero would pass the cases below unnoticed.
    ASSERT_NE(fresh, 0);
    // While AP stays below the cap the count is replaced, even with no time elapsed. Once the cap
    // is reached or passed it keeps its old value, as 170 does when 99 fills to 100.
    const Case cases[] = {
        {"still below the cap", 50, 100, 170, 400, fresh},
        {"below the cap, no time passed", 50, 100, 7, 0, fresh},
        {"filled to the cap", 99, 100, 170, 400, 170},
        {"above the cap already", 120, 100, 33, 400, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().APtotalSave(c.cap);
        data().APpresentSave(c.ap);
        data().DeTSave(kNow - c.elapsed);
        m_RecoveryTimeCount = c.counted;
        CatchUpActionPointsAtHub();
        EXPECT_EQ(m_RecoveryTimeCount, c.count);
    }
}

TEST_F(HubTest, TheChapterPopupOpensOnTheStageAfterAFirstClear) {
    struct Case {
        const char* what;
        int shownBefore;  // -1: no hub was built yet
        int frontier;
        int shownAfter;
    };
    const Case cases[] = {
        {"the first hub takes the frontier", -1, 5, 5},
        {"stage 4 first cleared: on to 5", 4, 5, 5},
        {"the frontier stage lost: it stays", 5, 5, 5},
        {"stage 0 first cleared", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hintsShownFor(10);
        data().ChapterSave(c.frontier);
        // Set before enterHub, because the hub moves this cursor while it is being built.
        m_PresentChapterStage = c.shownBefore;
        enterHub();
        EXPECT_EQ(m_PresentChapterStage, c.shownAfter);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace hubtest
