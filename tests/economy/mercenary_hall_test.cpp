// The mercenary hall's rules: the three-hour grid, hiring and its prices, levelling and
// rehiring, and the potion refresh.

#include "economy/mercenary_hall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "economy/economy_fixture.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace economytest {
namespace {

// A candidate in rank-1 gear (weapon 0, armour 0, helmet 3) at `level`.
CandidateRecord Plain(int level, int name) {
    return CandidateRecord{level, kHelmetRow, kArmourRow, kSwordRow, name};
}

class HallTest : public EconomyTest {
protected:
    // Writes the three places to the save as well as to memory, since Reload wipes the records
    // before it reads them back.
    void SetCandidates(CandidateRecord a, CandidateRecord b, CandidateRecord c) {
        waitsoldata_info[0] = a;
        waitsoldata_info[1] = b;
        waitsoldata_info[2] = c;
        for (int i = 0; i < kCandidates; ++i) data().WaitSoldierSave(i);
    }
    // What a restart reads back.
    void Reload() {
        ResetGameState();
        data().SoldierLoad();
        data().WaitSoldierLoad(false);
        data().CILoad();
    }
};

TEST(RefreshGrid, StaysOnTheThreeHourGrid) {
    const int64_t now = kNow;
    struct Case {
        int64_t stamp, next;
    };
    // The next stamp is now + 10800 - (now - stamp) % 10800: whole missed periods are skipped and
    // the phase is kept. For 34200 s late, 34200 % 10800 = 1800, leaving 9000.
    const Case cases[] = {
        {now, now + 10800},
        {now - 34200, now + 9000},   // 9 h 30 min late: next in 2 h 30 min
        {now - 32400, now + 10800},  // exactly 9 h late: next in 3 h
        {now - 1, now + 10799},
        {now - 10800, now + 10800},
    };
    for (const Case& c : cases) EXPECT_EQ(NextCandidateRefresh(c.stamp, now), c.next) << c.stamp;
}

TEST(RefreshGrid, CountdownTakesTheHoursModuloTen) {
    EXPECT_EQ(CandidateRefreshText(10800), "03:00:00");
    EXPECT_EQ(CandidateRefreshText(9000), "02:30:00");
    // 11 h 1 min 1 s shows its hours as 01 because 11 % 10 = 1; a time already past shows zeros
    // instead of a negative number.
    EXPECT_EQ(CandidateRefreshText(11 * 3600 + 61), "01:01:01");
    EXPECT_EQ(CandidateRefreshText(-4), "00:00:00");
}

TEST_F(HallTest, ReturningAfterTheStampDrawsAndKeepsTheGrid) {
    chardata_info.level = 4;
    // SoldierRefleshTimeSave takes an offset from now and adds the three hours itself, so -10800
    // stands for a stamp of exactly now and -34200 more moves it into the past.
    data().SoldierRefleshTimeSave(-10800 - 34200);  // passed 9 h 30 min ago
    EXPECT_TRUE(RefreshCandidatesWhenDue());
    EXPECT_EQ(data().SoldierRefleshTimeLoad(), kNow + 9000);
    for (int i = 0; i < kCandidates; ++i) EXPECT_GE(waitsoldata_info[i].level, 3) << i;
    const CandidateRecord first = waitsoldata_info[0];
    // The first call moved the stamp into the future, so the second finds nothing due and must
    // leave the candidates alone.
    EXPECT_FALSE(RefreshCandidatesWhenDue());
    EXPECT_EQ(waitsoldata_info[0].name_row, first.name_row);
}

TEST_F(HallTest, AStampNeverStoredDrawsAtOnce) {
    chardata_info.level = 1;
    EXPECT_TRUE(RefreshCandidatesWhenDue());
    const int64_t next = data().SoldierRefleshTimeLoad();
    EXPECT_GT(next, kNow);
    // The upper bound is inclusive: if kNow itself lies on the grid, the next point is a full
    // 10800 s away.
    EXPECT_LE(next, kNow + 10800);
    EXPECT_EQ(next % 10800, 0);  // the grid of the epoch
    // Knight level 1 gives r(int(1 x 1.2) = 1) + 3, and r(1) can only be 0, so the level is fixed
    // at 3.
    for (int i = 0; i < kCandidates; ++i) EXPECT_EQ(waitsoldata_info[i].level, 3) << i;
}

TEST_F(HallTest, AtKnightLevelTwelveTheGearClassesAreFourFiveAndFour) {
    // Helmets draw with class 12 / 5 + 2 = 4, armours 12 / 3 + 1 = 5, weapons 12 / 4 + 1 = 4:
    // only the armour can reach rank 5.
    chardata_info.level = 12;
    int bestHelmet = 0, bestArmour = 0, bestWeapon = 0;
    for (long seed = 1; seed <= 400; ++seed) {
        // Seeding per pass makes the 1200 candidates the same on each run; the equalities below
        // then need a class's top rank to turn up at least once and nothing above it to appear.
        srand48(seed);
        data().SoldierRefleshTimeSave(-10800);  // due now
        ASSERT_TRUE(RefreshCandidatesWhenDue());
        for (int i = 0; i < kCandidates; ++i) {
            const CandidateRecord& c = waitsoldata_info[i];
            EXPECT_GE(c.level, 3);
            EXPECT_LE(c.level, 16);  // r(int(12 x 1.2) = 14) + 3
            bestHelmet = std::max(bestHelmet, ItemRank(kItemHelmet, c.helmet_row));
            bestArmour = std::max(bestArmour, ItemRank(kItemArmour, c.armour_row));
            bestWeapon = std::max(bestWeapon, ItemRank(kItemWeapon, c.weapon_row));
        }
    }
    EXPECT_EQ(bestHelmet, 4);
    EXPECT_EQ(bestArmour, 5);
    EXPECT_EQ(bestWeapon, 4);
}

TEST_F(HallTest, PricesOfALevelFiveSoldierInRankOneGear) {
    chardata_info.level = 9;
    SetCandidates(Plain(5, 1), Plain(0, 0), Plain(0, 0));
    EXPECT_EQ(CandidateHirePrice(0), 1715);  // 3 x 3 x 3 x 15 x 3 + 500
    EXPECT_EQ(CandidateHirePrice(1), 0);     // an empty place
    // Index 3 lies past the last place and answers 0 as an empty place does.
    EXPECT_EQ(CandidateHirePrice(3), 0);

    soldata_info = MercenaryRecord{5, kHelmetRow, kArmourRow, kSwordRow, 1, 1};
    EXPECT_EQ(MercenaryOfferNow(), MercenaryOffer::LevelUp);
    EXPECT_EQ(MercenaryOfferPrice(), 605);  // 3 x 3 x 3 x 5 x 3 + 200
    // Only the contract flag changes: the same soldier goes from a level-up offer to a rehire
    // offer at a different price.
    soldata_info.contracted = 0;
    EXPECT_EQ(MercenaryOfferNow(), MercenaryOffer::Rehire);
    EXPECT_EQ(MercenaryOfferPrice(), 2025);  // 3 x 3 x 3 x 15 x 5
}

TEST_F(HallTest, HiringCandidateZeroMovesTheOthersUpAndIsSaved) {
    data().CILoad();
    SetCandidates(Plain(3, 10), Plain(4, 40), Plain(5, 70));
    SetGold(10000);
    // Read before hiring, because afterwards place 0 holds the next candidate and would give
    // another price.
    const int price = CandidateHirePrice(0);
    ASSERT_TRUE(HireCandidate(0));
    Reload();
    EXPECT_EQ(data().GLoad(), 10000 - price);
    EXPECT_EQ(soldata_info.level, 3);
    EXPECT_EQ(soldata_info.name_row, 10);
    EXPECT_EQ(soldata_info.contracted, 1);
    EXPECT_EQ(waitsoldata_info[0].name_row, 40);
    EXPECT_EQ(waitsoldata_info[1].name_row, 70);
    EXPECT_EQ(waitsoldata_info[2].level, 0);
    // The empty place cannot be hired.
    EXPECT_FALSE(HireCandidate(2));
}

TEST_F(HallTest, HiringTheMiddleCandidateReplacesTheMercenary) {
    SetCandidates(Plain(3, 10), Plain(4, 40), Plain(5, 70));
    // The one being replaced differs in level, name and contract from candidate 1, so a field left
    // over from him would show after Reload.
    soldata_info = MercenaryRecord{8, kHelmetRow, kArmourRow, kSwordRow, 99, 0};
    data().SoldierSave();
    SetGold(1'000'000);
    ASSERT_TRUE(HireCandidate(1));
    Reload();
    EXPECT_EQ(soldata_info.name_row, 40);
    EXPECT_EQ(soldata_info.level, 4);
    EXPECT_EQ(soldata_info.contracted, 1);
    EXPECT_EQ(waitsoldata_info[0].name_row, 10);
    EXPECT_EQ(waitsoldata_info[1].name_row, 70);
    EXPECT_EQ(waitsoldata_info[2].level, 0);
}

TEST_F(HallTest, AHireTheGoldDoesNotCoverChangesNothing) {
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    // One gold short of the 1715 this candidate costs.
    SetGold(1714);
    EXPECT_FALSE(HireCandidate(0));
    Reload();
    EXPECT_EQ(data().GLoad(), 1714);
    EXPECT_EQ(soldata_info.level, 0);
    EXPECT_EQ(waitsoldata_info[0].level, 5);
}

TEST_F(HallTest, LevelUpStopsAtTheKnightsLevel) {
    chardata_info.level = 6;
    soldata_info = MercenaryRecord{5, kHelmetRow, kArmourRow, kSwordRow, 1, 1};
    // Exactly the price, so the purchase must be allowed at equality and leave 0.
    SetGold(605);
    ASSERT_TRUE(LevelUpMercenary());
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(soldata_info.level, 6);
    EXPECT_EQ(MercenaryOfferNow(), MercenaryOffer::None);
    SetGold(1'000'000);
    // Gold is plentiful here; it is the knight's level, 6 against 6, that refuses.
    EXPECT_FALSE(LevelUpMercenary());
    EXPECT_EQ(soldata_info.level, 6);
    // The knight grows: the offer is back.
    chardata_info.level = 7;
    EXPECT_EQ(MercenaryOfferNow(), MercenaryOffer::LevelUp);
}

TEST_F(HallTest, RehireNeedsTheGoldAndALapsedContract) {
    chardata_info.level = 9;
    soldata_info = MercenaryRecord{5, kHelmetRow, kArmourRow, kSwordRow, 1, 0};
    data().SoldierSave();
    SetGold(2024);
    EXPECT_FALSE(RehireMercenary());
    // 2024 would cover the 605 of a level-up and level 5 is below 9, so the lapsed contract alone
    // refuses it.
    EXPECT_FALSE(LevelUpMercenary());
    SetGold(2025);
    ASSERT_TRUE(RehireMercenary());
    Reload();
    EXPECT_EQ(soldata_info.contracted, 1);
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_FALSE(RehireMercenary());
}

TEST_F(HallTest, APotionRefreshStartsTheThreeHoursAgain) {
    chardata_info.level = 12;
    EXPECT_FALSE(RefreshCandidatesWithPotion());
    data().CSave(1);
    ASSERT_TRUE(RefreshCandidatesWithPotion());
    EXPECT_EQ(data().CLoad(), 0);
    // Counted from the moment of the refresh, unlike a refresh that came due, which keeps the old
    // grid.
    EXPECT_EQ(data().SoldierRefleshTimeLoad(), kNow + 10800);
    for (int i = 0; i < kCandidates; ++i) {
        EXPECT_GE(waitsoldata_info[i].level, 3);
        EXPECT_LE(waitsoldata_info[i].level, 16);  // r(14) + 3
    }
}

}  // namespace
}  // namespace economytest
