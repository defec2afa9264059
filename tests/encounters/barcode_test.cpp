#include <array>
#include <cmath>
#include <limits>

#include "encounters/barcode_encounter.h"
#include "state/native_entry_points.h"
#include "support/encounter_fixture.h"

namespace encountertest {
namespace {

using Digits = BarcodeDigitArray;

struct Slot {
    int group, number;
};

struct EncounterCase {
    int64_t number;
    int tier;
    int64_t filled;
    Digits mixed;
    int rank_points;
    std::array<Slot, 3> slots;
};

// The encounters the rules work through by hand.
const EncounterCase kEncounters[] = {
    {12345,
     0,
     1234555555555,
     {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5},
     8,
     {{{1, 5}, {2, 0}, {2, 6}}}},
    {12345,
     1,
     1234555555555,
     {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5},
     8,
     {{{1, 5}, {4, 0}, {3, 5}}}},
    {12345,
     2,
     1234555555555,
     {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5},
     8,
     {{{2, 6}, {6, 0}, {0, 0}}}},
    {12345,
     3,
     1234555555555,
     {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5},
     8,
     {{{1, 5}, {4, 0}, {3, 5}}}},
    {8801234567890,
     0,
     8801234567890,
     {6, 7, 8, 9, 0, 6, 7, 8, 9, 0, 6, 7, 8},
     10,
     {{{1, 0}, {1, 1}, {1, 2}}}},
};

TEST_F(EncounterTest, WorkedEncountersGiveTheirSlotsAtEveryTier) {
    for (const EncounterCase& c : kEncounters) {
        SCOPED_TRACE(::testing::Message() << c.number << " tier " << c.tier);
        isLevelBarcode = c.tier;
        monsters().BarcodeArray(c.number);
        EXPECT_EQ(barcodenum, c.filled);
        EXPECT_EQ(monsters().digits, c.mixed);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(monsters().monsters[k].group, c.slots[k].group) << "slot " << k;
            EXPECT_EQ(monsters().monsters[k].number, c.slots[k].number) << "slot " << k;
        }
        EXPECT_EQ(RankBudget(monsters().digits), c.rank_points);
    }
}

TEST_F(EncounterTest, TwelveThreeFourFiveSpendsTheBudgetSlotBySlot) {
    // Budget 8: slot 0 takes group 1 (7 left), slot 1 group 2 (5 left), slot 2 group 2.
    monsters().BarcodeArray(12345);
    EXPECT_EQ(monsters().rank_points, 3);
    const Digits& d = monsters().digits;
    EXPECT_EQ(SlotSelector(d, 0), 8);
    EXPECT_EQ(SlotRowValue(d, 0), 629);
    EXPECT_EQ(SlotSelector(d, 1), 34);
    EXPECT_EQ(SlotRowValue(d, 1), 630);
    EXPECT_EQ(SlotSelector(d, 2), 34);
    EXPECT_EQ(SlotRowValue(d, 2), 405);
    Digits unmixed = BarcodeDigitsOf(1234555555555);
    EXPECT_EQ(MixShift(unmixed), 3);
    EXPECT_EQ(MixShift(BarcodeDigitsOf(8801234567890)), 8);
}

TEST_F(EncounterTest, FillingRepeatsTailsByLength) {
    const struct {
        int64_t number, filled;
    } cases[] = {
        {0, 555555555555},  // "0" and twelve fives
        {7, 7555555555555},
        {12345, 1234555555555},
        {123456, 1234565556555},
        {1234567, 1234567556755},
        {12345678, 1234567856785},
        {123456789, 1234567896789},
        {1234567890, 1234567890890},
        {12345678901, 1234567890101},
        {123456789012, 1234567890122},
        {1234567890123, 1234567890123},
        {12345678901234567, 12345678901234567},  // more than 13 digits: kept whole
        {INT64_MAX, INT64_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(FillBarcode(c.number), c.filled) << c.number;
    // Only the lowest 13 digits of a longer number are read.
    EXPECT_EQ(BarcodeDigitsOf(12345678901234567), (Digits{5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(EncounterTest, MixingIsInPlaceNotARotation) {
    // k = 3: the last three digits copy the new first three, not the old ones.
    Digits d = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
    MixDigits(d, 3);
    EXPECT_EQ(d, (Digits{3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
    // k = 0 leaves the digits as they are; 12345678 fills to a number whose shift is 0.
    Digits same = BarcodeDigitsOf(1234567856785);
    EXPECT_EQ(MixShift(same), 0);
    Digits copy = same;
    MixDigits(copy, 0);
    EXPECT_EQ(copy, same);
    monsters().BarcodeArray(12345678);
    EXPECT_EQ(monsters().digits, same);
}

TEST_F(EncounterTest, GroupBandsAndRowsCoverEveryMonster) {
    // Each tier's bands, read at their edges.
    const struct {
        int tier;
        std::vector<std::pair<int, int>> edges;  // (selector, group)
    } tiers[] = {
        {0, {{0, 1}, {23, 1}, {24, 2}, {37, 2}, {38, 3}, {47, 3}}},
        {1,
         {{12, 1},
          {13, 2},
          {23, 2},
          {24, 3},
          {33, 3},
          {34, 4},
          {37, 4},
          {38, 5},
          {41, 5},
          {42, 6},
          {44, 6},
          {45, 7},
          {47, 7}}},
        {2,
         {{6, 1},
          {7, 2},
          {12, 2},
          {13, 3},
          {18, 3},
          {19, 4},
          {23, 4},
          {24, 5},
          {28, 5},
          {29, 6},
          {33, 6},
          {34, 7},
          {37, 7},
          {38, 8},
          {41, 8},
          {42, 9},
          {44, 9},
          {45, 10},
          {47, 10}}},
        {3, {{12, 1}, {13, 2}, {23, 2}, {24, 3}, {33, 3}, {34, 4}, {41, 4}, {42, 5}, {47, 5}}},
        {7, {{23, 1}, {24, 2}, {38, 3}}},  // an unknown tier reads as tier 0
    };
    for (const auto& t : tiers)
        for (auto [x, g] : t.edges) EXPECT_EQ(WantedGroup(t.tier, x), g) << t.tier << "/" << x;

    // The row moduli are the table sizes, so every row of every group is reachable.
    for (int g = 1; g <= 10; ++g) {
        const int rows = MonsterRowCount(g);
        for (int v = 0; v < 2 * rows; ++v) EXPECT_EQ(monsters().NumSetting(g, v), v % rows);
    }
    EXPECT_EQ(monsters().NumSetting(0, 629), 0);
    EXPECT_EQ(monsters().NumSetting(11, 5), 0);
}

TEST_F(EncounterTest, TheBudgetNeverOverspendsAndSlotZeroIsNeverEmpty) {
    for (int tier = 0; tier <= 3; ++tier) {
        isLevelBarcode = tier;
        for (int64_t n = 0; n < 20000; n += 7) {
            const int64_t number = n * 104729 + 8800000000000;
            monsters().BarcodeArray(number);
            const int budget = RankBudget(monsters().digits);
            int spent = 0;
            bool emptied = false;
            for (const MonsterSlot& m : monsters().monsters) {
                ASSERT_GE(m.group, 0);
                ASSERT_LE(m.group, 10);
                ASSERT_NE(FindMonster(m.group, m.number) == nullptr, m.group != 0);
                if (emptied) {
                    EXPECT_EQ(m.group, 0) << number;
                }
                emptied = emptied || m.group == 0;
                spent += m.group;
            }
            EXPECT_NE(monsters().monsters[0].group, 0) << number;
            EXPECT_LE(spent, budget) << number;
            EXPECT_EQ(monsters().rank_points, budget - spent) << number;
        }
    }
}

TEST_F(EncounterTest, TheBonusOfNewYearsDayAndItsFactors) {
    const Digits mixed = {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5};
    const DailyBonus newYear = RollDailyBonus(mixed, 1, 1);
    EXPECT_EQ(newYear.kind, 1);  // selector 34: gold
    EXPECT_EQ(newYear.effect, 1.7f);
    // Kind bands and the ten factors, each the float nearest its decimal value.
    const std::pair<int, int> kinds[] = {{0, 0},  {28, 0}, {29, 1}, {37, 1},
                                         {38, 2}, {44, 2}, {45, 3}, {47, 3}};
    for (auto [x, kind] : kinds) EXPECT_EQ(monsters().DailySetting(x), kind) << x;
    const double decimals[10] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(DailyFactor(r), static_cast<float>(decimals[r])) << r;
}

TEST_F(EncounterTest, TheBonusRollsOnlyWhenArmedWithTodaysDate) {
    engine::WallClock::instance().setFixed(kNewYearNoon);
    m_DailyKind = 3;
    m_DailyEffect = 1.5f;
    // The first scan after start is not armed: the bonus of earlier battles stays.
    monsters().BarcodeArray(12345);
    EXPECT_EQ(m_DailyKind, 3);
    EXPECT_EQ(m_DailyEffect, 1.5f);
    // The hub arms the roll after the scan's popup; the next reading rolls and disarms it.
    isCameraTake = 1;
    monsters().BarcodeArray(12345);
    EXPECT_EQ(m_DailyKind, 1);
    EXPECT_EQ(m_DailyEffect, 1.7f);
    EXPECT_EQ(isCameraTake, 0);
    // Another date, another roll for the same digits.
    engine::WallClock::instance().setFixed(kMidJulyNoon);
    isCameraTake = 1;
    monsters().BarcodeArray(12345);
    const DailyBonus july = RollDailyBonus(monsters().digits, 7, 15);
    EXPECT_EQ(m_DailyKind, july.kind);
    EXPECT_EQ(m_DailyEffect, july.effect);
}

TEST_F(EncounterTest, NumbersNoScanCanGiveStillMakeASafeEncounter) {
    // A negative number reads as 0.
    for (int64_t negative : {int64_t{-1}, int64_t{-12345}, std::numeric_limits<int64_t>::min()}) {
        monsters().BarcodeArray(negative);
        EXPECT_EQ(barcodenum, FillBarcode(0)) << negative;
        for (int d : monsters().digits) EXPECT_TRUE(d >= 0 && d <= 9);
        for (const MonsterSlot& m : monsters().monsters)
            EXPECT_EQ(FindMonster(m.group, m.number) == nullptr, m.group == 0);
    }
    // What the host hands over as a double: NaN, infinities and negatives leave the 0 the hub
    // put there; a number beyond 64 bits is held to the largest one.
    const struct {
        double sent;
        int64_t read;
    } handed[] = {
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {-4.0, 0},
        {1e300, INT64_MAX},
        {8801234567890.0, 8801234567890},
    };
    for (const auto& h : handed) {
        barcodenum = 0;
        Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(nullptr, nullptr, h.sent);
        EXPECT_EQ(barcodenum, h.read) << h.sent;
        monsters().BarcodeArray(barcodenum);
        EXPECT_NE(monsters().monsters[0].group, 0);
    }
}

}  // namespace
}  // namespace encountertest
