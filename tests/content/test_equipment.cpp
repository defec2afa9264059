/*
 * Checks the weapon, armour and helmet tables: known cells, the way ranks and classes are laid out
 * over the rows, prices, and the lookups by row. Items are identified by row number. Armour and
 * helmet prices are compared with one series computed from rank and position; armour follows it in
 * row order, while helmet prices are first collected per rank and sorted. The checked lookups
 * return null outside their own table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"

namespace {

// The price series of a rank: 810 * 2^(r-1) + 10 * 2^(r-1) * j.
std::vector<int> PriceSeries(int rank, int count) {
    std::vector<int> prices;
    // Doubles with each rank: rank 3 has scale 4, so its prices run 3240, 3280, 3320 and so on.
    // Ranks must start at 1, as rank 0 would shift by a negative count.
    const int scale = 1 << (rank - 1);
    for (int j = 0; j < count; ++j) prices.push_back(810 * scale + 10 * scale * j);
    return prices;
}

TEST(Weapons, RowNotNameIdentifiesTheItem) {
    EXPECT_STREQ(i_WeaponInfo[31].name_en, "Wooden wand");
    EXPECT_STREQ(i_WeaponInfo[34].name_en, "Wooden wand");
    // Rows 31 and 34 share an English name but differ in attack, so a search by name could not
    // tell them apart.
    EXPECT_NE(i_WeaponInfo[31].attack, i_WeaponInfo[34].attack);
    EXPECT_STREQ(i_WeaponInfo[33].name_ja, "スカルワンド");
    EXPECT_STREQ(i_WeaponInfo[36].name_ja, "スカルワンド");
    EXPECT_NE(i_WeaponInfo[33].rank, i_WeaponInfo[36].rank);
}

TEST(Weapons, SpotCells) {
    struct Case {
        int row, rank, price, attack;
        float speed;
        int weapon_class, crit_effect;
        const char *ko, *en, *ja;
    };
    const Case cases[] = {
        {0, 1, 900, 7, 12.0f, 1, 8, "한손검", "One-handed sword", "片手劍"},
        {16, 4, 8800, 62, 10.6f, 1, 1, "스패던", "Spadone", "スパド−ネ"},
        {19, 5, 17200, 100, 4.8f, 1, 6, "드래곤슬레이어", "Dragon-slayer", "ドラゴンスレイヤー"},
        {29, 5, 16000, 37, 20.4f, 2, 2, "엘븐보우", "Elven bow", "エルフの弓"},
        {37, 4, 7200, 68, 6.1f, 3, 3, "롯드", "Rod", "ロッド"},
        {39, 5, 16000, 99, 6.6f, 3, 5, "미스릴완드", "Mithril wand", "ミスリルワンド"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const WeaponInfo& w = i_WeaponInfo[c.row];
        EXPECT_EQ(w.rank, c.rank);
        EXPECT_EQ(w.price, c.price);
        EXPECT_EQ(w.attack, c.attack);
        // Exact comparison works because the expected value is a float too and is rounded the same
        // way.
        EXPECT_EQ(w.speed, c.speed);
        EXPECT_EQ(w.weapon_class, c.weapon_class);
        EXPECT_EQ(w.crit_effect, c.crit_effect);
        EXPECT_STREQ(w.name_ko, c.ko);
        EXPECT_STREQ(w.name_en, c.en);
        EXPECT_STREQ(w.name_ja, c.ja);
    }
}

TEST(Weapons, ClassBlocksRankPairsAndCritRange) {
    std::map<int, int> rows_per_rank;
    for (int row = 0; row < content::kWeaponRows; ++row) {
        SCOPED_TRACE(row);
        const WeaponInfo& w = i_WeaponInfo[row];
        // The class follows from the row alone: swords fill rows 0 to 19, bows 20 to 29 and staffs
        // 30 to 39.
        const int expected_class = row < 20 ? kWeaponSword : row < 30 ? kWeaponBow : kWeaponStaff;
        EXPECT_EQ(w.weapon_class, expected_class);
        EXPECT_GE(w.crit_effect, 1);
        EXPECT_LE(w.crit_effect, 8);
        // Clearing the lowest bit gives the even row of the pair: row 17 is compared with row 16,
        // and row 16 with itself.
        EXPECT_EQ(w.rank, i_WeaponInfo[row & ~1].rank) << "pairs 2j, 2j+1 share a rank";
        ++rows_per_rank[w.rank];
    }
    // Comparing whole maps also catches a rank outside 1 to 5, which would add a key.
    EXPECT_EQ(rows_per_rank, (std::map<int, int>{{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}}));
}

TEST(Armours, RankBlocksAndPriceRule) {
    // First and last rows are both included, and the blocks join without gaps to cover rows 0 to
    // 99.
    const struct {
        int first, last, rank;
    } blocks[] = {{0, 14, 1}, {15, 34, 2}, {35, 64, 3}, {65, 84, 4}, {85, 99, 5}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.rank);
        const std::vector<int> series = PriceSeries(b.rank, b.last - b.first + 1);
        for (int row = b.first; row <= b.last; ++row) {
            EXPECT_EQ(i_ArmorInfo[row].rank, b.rank) << row;
            // The position within the block selects the price: row 15 is position 0 of rank 2 and
            // costs 1620.
            EXPECT_EQ(i_ArmorInfo[row].price, series[row - b.first]) << row;
        }
    }
    EXPECT_EQ(i_ArmorInfo[14].price, 950);
    EXPECT_EQ(i_ArmorInfo[85].price, 12960);
    EXPECT_EQ(i_ArmorInfo[99].price, 15200);
}

TEST(Armours, SpotCells) {
    struct Case {
        int row, defence, weight;
        const char* en;
    };
    const Case cases[] = {{0, 4, 6, "Chain mail"},
                          {23, 7, 13, "Dragon scale"},
                          {44, 10, 14, "Black-dragon mail"},
                          {67, 7, 3, "New-Gambenson"},
                          {91, 16, 17, "Higher-maximillian"},
                          {99, 9, 3, "New-maid uniform"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(i_ArmorInfo[c.row].defence, c.defence);
        EXPECT_EQ(i_ArmorInfo[c.row].weight, c.weight);
        EXPECT_STREQ(i_ArmorInfo[c.row].name_en, c.en);
    }
}

// Helmet rows are not grouped by rank, so the test gathers prices per rank and compares them
// sorted. It proves that each price of a series occurs once, not which row has it.
TEST(Helmets, PricesFollowTheRankSeriesExceptRowTwelve) {
    std::map<int, std::vector<int>> prices;
    for (const HeadInfo& h : i_HeadInfo) {
        prices[h.rank].push_back(h.price);
        EXPECT_EQ(h.reserved, 0);
    }
    const std::map<int, int> counts = {{1, 20}, {2, 30}, {3, 33}, {4, 26}, {5, 19}};
    for (const auto& [rank, count] : counts) {
        SCOPED_TRACE(rank);
        std::vector<int> expected = PriceSeries(rank, count);
        // Row 12 costs 12690, where the rank 5 series begins with 12960. The expected list takes
        // the table's value, and both lists are sorted afterwards because the replacement can
        // break the order.
        if (rank == 5) std::replace(expected.begin(), expected.end(), 12960, 12690);
        std::vector<int> actual = prices[rank];
        std::sort(actual.begin(), actual.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(actual, expected);
    }
    // Catches ranks beyond the five listed. A missing rank is caught in the loop instead, where
    // prices[rank] creates an empty list that differs from the expected one.
    EXPECT_EQ(prices.size(), counts.size());
    EXPECT_EQ(i_HeadInfo[12].price, 12690);
    EXPECT_EQ(i_HeadInfo[12].rank, 5);
}

TEST(Helmets, SpotCells) {
    struct Case {
        int row, rank, price, critical, hp_bonus;
        const char* en;
    };
    const Case cases[] = {{0, 5, 13120, 24, 27, "Gold-china corint"},
                          {42, 5, 15360, 20, 29, "Jack-o’-lantern"},
                          {64, 4, 8080, 16, 19, "Super-monk hair"},
                          {119, 1, 810, 14, 2, "Black headband"},
                          {127, 1, 930, 12, 3, "Sporty hair"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const HeadInfo& h = i_HeadInfo[c.row];
        EXPECT_EQ(h.rank, c.rank);
        EXPECT_EQ(h.price, c.price);
        EXPECT_EQ(h.critical, c.critical);
        EXPECT_EQ(h.hp_bonus, c.hp_bonus);
        EXPECT_STREQ(h.name_en, c.en);
    }
}

TEST(Helmets, HairLayerRows) {
    // Rows drawn as hair. They form several separate runs, so no single range test could replace
    // the set.
    const std::set<int> hair = {0,  1,  2,  3,  34, 35, 48, 49, 57, 58, 74,  75,  76,  82, 83,
                                84, 85, 86, 87, 88, 89, 90, 91, 98, 99, 100, 119, 120, 121};
    for (int row = 0; row < content::kHeadRows; ++row) {
        // A set holds a row at most once, so count gives 0 or 1; the comparison also requires the
        // function to return exactly those values.
        EXPECT_EQ(Item_isHair(row), hair.count(row) ? 1 : 0) << row;
    }
    for (int row : {82, 91}) EXPECT_EQ(Item_isHair(row), 1) << row;
    // Rows 92 and 97 are the two ends of the gap between the hair rows 91 and 98.
    for (int row : {92, 97}) EXPECT_EQ(Item_isHair(row), 0) << row;
    // Rows outside the table count as not hair, including the extreme int values.
    for (int row : {-1, 128, 1000, INT_MIN, INT_MAX}) EXPECT_EQ(Item_isHair(row), 0) << row;
}

TEST(Equipment, CheckedRowLookups) {
    struct Case {
        int row;
        bool weapon, armour, helmet;
    };
    // One row number is tried on three tables of different length, 40, 100 and 128 rows, so row 40
    // is valid for armour and helmets but not for weapons.
    const Case cases[] = {
        {-1, false, false, false}, {0, true, true, true},      {39, true, true, true},
        {40, false, true, true},   {99, false, true, true},    {100, false, false, true},
        {127, false, false, true}, {128, false, false, false}, {INT_MIN, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(WeaponRow(c.row) != nullptr, c.weapon);
        EXPECT_EQ(ArmorRow(c.row) != nullptr, c.armour);
        EXPECT_EQ(HeadRow(c.row) != nullptr, c.helmet);
    }
    // The last row of each table must come back as the table's own element, not as a copy.
    EXPECT_EQ(WeaponRow(39), &i_WeaponInfo[39]);
    EXPECT_EQ(ArmorRow(99), &i_ArmorInfo[99]);
    EXPECT_EQ(HeadRow(127), &i_HeadInfo[127]);
}

}  // namespace
