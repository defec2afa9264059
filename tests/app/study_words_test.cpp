// The words of study and --shard, the grid's cell order and the parties it fights with.
#include <gtest/gtest.h>

#include <set>

#include "app/shard_range.h"
#include "app/study_grid.h"
#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"

// The accepted form is 1 <= index <= count <= 100000, written as two bare numbers around one
// slash; spaces, signs and a third part are refused.
TEST(ShardWords, OnlyIndexOverCountWithinRange) {
    struct Case {
        const char* word;
        bool ok;
        long index, count;
    };
    const Case cases[] = {
        {"1/1", true, 1, 1},    {"3/4", true, 3, 4},       {"100000/100000", true, 100000, 100000},
        {"0/4", false, 0, 0},   {"5/4", false, 0, 0},      {"1/0", false, 0, 0},
        {"-1/4", false, 0, 0},  {"1/100001", false, 0, 0}, {"1", false, 0, 0},
        {"1/4/2", false, 0, 0}, {"a/4", false, 0, 0},      {"1 /4", false, 0, 0},
        {"", false, 0, 0},      {"/", false, 0, 0},
    };
    for (const Case& c : cases) {
        Shard s;
        EXPECT_EQ(ReadShard(c.word, s), c.ok) << c.word;
        // The numbers are compared only for accepted words; the zeros in the refused rows are
        // fillers and say nothing about what s holds then.
        if (c.ok) {
            EXPECT_EQ(s.index, c.index) << c.word;
            EXPECT_EQ(s.count, c.count) << c.word;
        }
    }
}

// A range runs from first up to but not including last, so each shard has to start where the one
// before it ended. That rules out gaps and overlaps.
TEST(ShardRanges, CoverTheRunOnceInOrderAndDifferByAtMostOne) {
    // Includes totals smaller than the count, where some ranges must be empty, and a total of
    // 10^12. Even multiplied by the largest count that is 10^17, which fits in a 64-bit long.
    const long totals[] = {0, 1, 2, 7, 100, 3200 * 20, 1'000'000'000L * 1000};
    const long counts[] = {1, 2, 3, 4, 9, 100, 100000};
    for (long total : totals)
        for (long count : counts) {
            // Both extremes start at the opposite end, so the first shard replaces them.
            long next = 0, smallest = total, largest = 0;
            for (long i = 1; i <= count; ++i) {
                const ShardRange r = RangeOfShard(total, {i, count});
                // Stops at the first wrong border, since the shards after it would be measured
                // from a wrong place.
                ASSERT_EQ(r.first, next) << total << " " << i << "/" << count;
                ASSERT_LE(r.first, r.last);
                smallest = std::min(smallest, r.last - r.first);
                largest = std::max(largest, r.last - r.first);
                next = r.last;
            }
            EXPECT_EQ(next, total) << total << " over " << count;
            // For example, 7 battles over 4 shards must be three shards of 2 and one of 1.
            EXPECT_LE(largest - smallest, 1) << total << " over " << count;
        }
}

TEST(StudyWords, RangesListsAndGearTables) {
    int a = -1, b = -1;
    EXPECT_TRUE(ReadStageRange("all", a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 79);
    EXPECT_TRUE(ReadStageRange("12-20", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 20);
    EXPECT_TRUE(ReadStageRange("5", a, b));
    // A single number is a range of one stage: both ends are 5, which add up to 10.
    EXPECT_EQ(a + b, 10);
    for (const char* bad : {"20-12", "0-80", "-1", "x", "", "3-", "all-2"})
        EXPECT_FALSE(ReadStageRange(bad, a, b)) << bad;

    struct Levels {
        const char* word;
        int step;
        std::vector<int> levels;  // empty: refused
    };
    // The upper end need not be reached: 5-9 by 3 gives 5 and 8, because 11 lies beyond it. Level
    // 0, level 1000, a falling range and a step of 0 are refused.
    const Levels levels[] = {
        {"1-400", 10, {}},  // checked below for its ends
        {"1-41", 20, {1, 21, 41}}, {"5-9", 3, {5, 8}}, {"7", 1, {7}},  {"0-5", 1, {}},
        {"5-1000", 1, {}},         {"9-5", 1, {}},     {"1-5", 0, {}},
    };
    for (const Levels& l : levels) {
        std::vector<int> out;
        const bool ok = ReadLevelRange(l.word, l.step, out);
        // This row's empty list does not mean refusal, so it has to be handled before the general
        // check.
        if (std::string(l.word) == "1-400") {
            ASSERT_TRUE(ok);
            EXPECT_EQ(out.front(), 1);
            // 1-400 by 10 ends at 1 + 39 × 10 = 391, as 401 would be past the end.
            EXPECT_EQ(out.back(), 391);
            EXPECT_EQ(out[1], 11);
            continue;
        }
        EXPECT_EQ(ok, !l.levels.empty()) << l.word;
        if (ok) {
            EXPECT_EQ(out, l.levels) << l.word;
        }
    }

    std::vector<int> speeds;
    // The list keeps the order it was written in, and a repeated number is refused, as are empty
    // items and values outside 1 to 3.
    EXPECT_TRUE(ReadNumberList("3,1", 1, 3, speeds));
    EXPECT_EQ(speeds, (std::vector<int>{3, 1}));
    for (const char* bad : {"", "1,,2", "0", "4", "1,1", "1;2"})
        EXPECT_FALSE(ReadNumberList(bad, 1, 3, speeds)) << bad;
    // A 13-digit barcode does not fit in 32 bits, hence int64_t.
    std::vector<int64_t> codes;
    EXPECT_TRUE(ReadBarcodeList("8801234567890,42", codes));
    EXPECT_EQ(codes, (std::vector<int64_t>{8801234567890, 42}));
    EXPECT_FALSE(ReadBarcodeList("-3", codes));

    std::vector<GearLine> gear;
    std::string error;
    // Comments run from # to the end of the line and blank lines are skipped, so two lines remain.
    // An item is row:property:enhance, where the later parts may be left out: 10:1 is row 10 with
    // property 1.
    ASSERT_TRUE(ReadGearTable("# level weapon armour helmet\n1 0 0 3\n\n50 30:2:9 40 10:1  # mid\n",
                              gear, error))
        << error;
    ASSERT_EQ(gear.size(), 2u);
    EXPECT_EQ(gear[1].level, 50);
    EXPECT_EQ(gear[1].weapon.row, 30);
    EXPECT_EQ(gear[1].weapon.property, 2);
    EXPECT_EQ(gear[1].weapon.enhance, 9);
    EXPECT_EQ(gear[1].helmet.property, 1);
    // Refused are a table without a single line of gear, too few or too many columns, rows out of
    // range for each of the three kinds, levels that fall, and level 0.
    for (const char* bad : {"", "# only a comment\n", "1 0 0\n", "1 40 0 0\n", "1 0 100 0\n",
                            "1 0 0 128\n", "10 0 0 0\n5 0 0 0\n", "1 0 0 0 9\n", "0 0 0 0\n"}) {
        EXPECT_FALSE(ReadGearTable(bad, gear, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// 2 rows × 3 levels × 2 mercenary rules × 2 speeds make 24 cells, and 5 runs of each make 120
// battles. The tests below rely on these sizes and on the order of the values.
StudyGrid TwoByThree() {
    StudyGrid g;
    for (int s : {4, 5}) {
        StudyRow row;
        row.request.mode = BattleMode::Chapter;
        row.request.stage = s;
        row.label = "chapter " + std::to_string(s);
        g.rows.push_back(row);
    }
    g.levels = {1, 50, 400};
    g.mercenaries = {MercenaryRule::None, MercenaryRule::Typical};
    g.speeds = {1, 3};
    g.runs = 5;
    return g;
}

template <class Table>
int RankOf(const Table& table, int row) {
    return table[size_t(row)].rank;
}

}  // namespace

// Speed changes fastest, then mercenary, level and row. Cell 4 has gone through the 2 × 2 speeds
// and mercenaries of level 1, so it is the first at level 50; row 1 starts at cell 12.
TEST(StudyGrid, CellsRunRowsSlowestThenLevelsMercenariesSpeeds) {
    const StudyGrid g = TwoByThree();
    ASSERT_EQ(g.cells(), 24);
    EXPECT_EQ(g.battles(), 120);
    std::set<std::tuple<size_t, int, int, int>> seen;
    for (long c = 0; c < g.cells(); ++c) {
        const StudyCell cell = CellOf(g, c);
        seen.insert({cell.row, cell.level, int(cell.mercenary), cell.speed});
    }
    // 24 different combinations from 24 cells mean that none is repeated and none left out.
    EXPECT_EQ(seen.size(), 24u);
    const StudyCell first = CellOf(g, 0), second = CellOf(g, 1), fifth = CellOf(g, 4),
                    last = CellOf(g, 23);
    EXPECT_EQ(second.speed, 3);
    EXPECT_EQ(second.level, 1);
    EXPECT_EQ(fifth.level, 50);
    EXPECT_EQ(fifth.mercenary, MercenaryRule::None);
    EXPECT_EQ(first.row, 0u);
    EXPECT_EQ(last.row, 1u);
    EXPECT_EQ(last.level, 400);
    EXPECT_EQ(last.mercenary, MercenaryRule::Typical);
}

TEST(StudyGrid, TypicalGearFollowsTheHallsRanksAndRepeats) {
    StudyGrid g = TwoByThree();
    // The hall equips a level-1 knight's candidates with rank-1 weapons and armours and rank
    // 1-2 helmets; from level 16 on every class reaches rank 5 now and then.
    std::set<int> weaponRanks, helmetRanks, highRanks;
    // Battle numbers 0 to 399 serve as the sample: enough draws for each expected rank to turn up,
    // while a rank outside the expected set would fail the comparison.
    for (long j = 0; j < 400; ++j) {
        const PartyChanges low = PartyOf(g, {0, 1, MercenaryRule::Typical, 1}, j);
        ASSERT_TRUE(low.weapon && low.armour && low.helmet && low.mercenary);
        weaponRanks.insert(RankOf(i_WeaponInfo, low.weapon->row));
        EXPECT_EQ(RankOf(i_ArmorInfo, low.armour->row), 1);
        helmetRanks.insert(RankOf(i_HeadInfo, low.helmet->row));
        EXPECT_EQ(low.weapon->property + low.weapon->enhance, 0);
        EXPECT_EQ(low.mercenary->level, 1);
        EXPECT_EQ(low.mercenary->contracted, 1);
        const PartyChanges high = PartyOf(g, {0, 400, MercenaryRule::None, 1}, j);
        highRanks.insert(RankOf(i_ArmorInfo, high.armour->row));
        // Without a mercenary the party still carries an entry for one, at level 0, so the battle
        // is told explicitly that there is none.
        EXPECT_EQ(high.mercenary->level, 0);
    }
    EXPECT_EQ(weaponRanks, (std::set<int>{1}));
    EXPECT_EQ(helmetRanks, (std::set<int>{1, 2}));
    EXPECT_EQ(highRanks, (std::set<int>{1, 2, 3, 4, 5}));

    // The same battle and level draw the same gear at every stage; battles differ.
    std::set<std::tuple<int, int, int>> draws;
    for (long j = 0; j < 20; ++j) {
        // The two cells differ in row and speed but share level and battle number, so their gear
        // must match. Stages are then compared under equal gear, and a changed win rate is not
        // down to the draw.
        const PartyChanges a = PartyOf(g, {0, 50, MercenaryRule::None, 1}, j);
        const PartyChanges b = PartyOf(g, {1, 50, MercenaryRule::None, 3}, j);
        EXPECT_EQ(a.weapon->row, b.weapon->row);
        EXPECT_EQ(a.armour->row, b.armour->row);
        EXPECT_EQ(a.helmet->row, b.helmet->row);
        draws.insert({a.weapon->row, a.armour->row, a.helmet->row});
    }
    // Guards against a draw that ignores the battle number, which would pass the comparisons above
    // with one set of gear for all.
    EXPECT_GT(draws.size(), 10u);
}

TEST(StudyGrid, GivenGearTakesTheLineOfTheHighestLevelNotAbove) {
    StudyGrid g = TwoByThree();
    g.gear = GearRule::Given;
    std::string error;
    ASSERT_TRUE(ReadGearTable("10 1 2 3\n100 30:2:9 40 50\n", g.gear_table, error));
    struct Case {
        int level;
        bool given;
        int weapon;
    };
    // Tries both sides of each border: level 1 is below the first line and gets no gear, 99 still
    // takes the line of level 10, 100 takes its own, and 999 keeps the last.
    for (const Case c : {Case{1, false, 0}, Case{10, true, 1}, Case{99, true, 1},
                         Case{100, true, 30}, Case{999, true, 30}}) {
        const PartyChanges p = PartyOf(g, {0, c.level, MercenaryRule::None, 1}, 0);
        ASSERT_EQ(p.weapon.has_value(), c.given) << c.level;
        if (c.given) {
            EXPECT_EQ(p.weapon->row, c.weapon) << c.level;
        }
    }
    // The description writes out the parts the table left off, so 40 becomes 40:0:0. Below the
    // first line it is the word start.
    EXPECT_EQ(GearDescription(g, 150), "30:2:9 40:0:0 50:0:0");
    EXPECT_EQ(GearDescription(g, 5), "start");
}
