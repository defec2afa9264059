// Mercenary candidates, checked against the drawing rules over many seeds.
#include <cstdlib>
#include <set>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"
#include "state/record_rules.h"
#include "state_fixture.h"

namespace statetest {
namespace {

// Turns a drawn row into its rank through the table of its kind: 1 weapon, 2 armour, anything else
// helmet. The tests pass only 1 to 3.
int rankOf(int kind, int row) {
    switch (kind) {
        case 1:
            return i_WeaponInfo.at(row).rank;
        case 2:
            return i_ArmorInfo.at(row).rank;
        default:
            return i_HeadInfo.at(row).rank;
    }
}

// The rank table for x = r(343), written out the way the rules state it.
int expectedClassRank(int t, int x) {
    if (t <= 1) return 1;
    if (t == 2) return x <= 99 ? 2 : 1;
    if (t == 3) return x <= 29 ? 3 : x <= 129 ? 2 : 1;
    if (t == 4) return x <= 9 ? 4 : x <= 39 ? 3 : x <= 139 ? 2 : 1;
    // From t = 5 up, the 343 values split into 3, 10, 30, 100 and 200 for ranks 5 down to 1. Each
    // smaller t loses its top group, whose share falls to rank 1: at t = 4 that rank has 203.
    return x <= 2 ? 5 : x <= 12 ? 4 : x <= 42 ? 3 : x <= 142 ? 2 : 1;
}

TEST_F(StateTest, ClassLevelDrawsFromItsTable) {
    for (int t : {1, 2, 3, 4, 5, 9}) {
        std::set<int> ranks;
        for (long seed = 1; seed <= 400; ++seed) {
            srand48(seed);
            // Draws x as the method will, then seeds again so that the method's first draw is this
            // same x. A draw added before it in the method would break the comparison.
            const int x = static_cast<int>(lrand48() % 343);
            srand48(seed);
            const int rank = data().WaitSoldierClassLevel(t);
            EXPECT_EQ(rank, expectedClassRank(t, x)) << "t " << t << " x " << x;
            ranks.insert(rank);
        }
        // The highest rank seen must be t itself, held between 1 and 5, so t = 9 must still reach
        // 5. That rank has only 3 of the 343 values, hence the many seeds.
        EXPECT_EQ(*ranks.rbegin(), std::min(std::max(t, 1), 5)) << "t " << t;
    }
}

TEST_F(StateTest, EquipItemPicksAmongTheRowsOfItsRank) {
    for (int kind = 1; kind <= 3; ++kind) {
        for (int rank = 1; rank <= 5; ++rank) {
            std::set<int> picked;
            for (long seed = 1; seed <= 300; ++seed) {
                srand48(seed);
                const int row = data().WaitSoldierEquipItem(kind, rank);
                ASSERT_EQ(rankOf(kind, row), rank) << "kind " << kind;
                picked.insert(row);
            }
            // Every row of that rank is reachable.
            int rows = 0;
            // Row counts of the three tables. A row added to a table must be counted here too, or
            // the two sides no longer agree.
            const int tableRows = kind == 1 ? 40 : kind == 2 ? 100 : 128;
            for (int r = 0; r < tableRows; ++r) rows += rankOf(kind, r) == rank;
            EXPECT_EQ(static_cast<int>(picked.size()), rows) << "kind " << kind << " rank " << rank;
        }
    }
    // 0 is also a real row, so a caller cannot tell this answer from a pick by its value.
    EXPECT_EQ(data().WaitSoldierEquipItem(4, 1), 0);
    EXPECT_EQ(data().WaitSoldierEquipItem(0, 1), 0);
    EXPECT_EQ(data().WaitSoldierEquipItem(1, 6), 0);  // no rank-6 row to pick
}

struct KnightCase {
    int level;
    int maxCandidateLevel;
    int maxHelmetRank, maxArmourRank, maxWeaponRank;
};
// The top level is level * 1.2 cut to a whole number, plus 2: 12 gives 14.4, then 14, then 16. The
// bottom is 3 for every knight.
constexpr KnightCase kKnights[] = {
    {1, 3, 2, 1, 1},    // 1 * 1.2 -> 1: always level 3
    {12, 16, 4, 5, 4},  // 12 * 1.2 -> 14: levels 3-16; classes 4, 5, 4
    {30, 38, 5, 5, 5},
};

TEST_F(StateTest, FreshCandidatesFollowTheKnightsLevel) {
    for (const KnightCase& k : kKnights) {
        // The draw reads the knight's level from this global, so it is set before loading.
        chardata_info.level = k.level;
        std::set<int> levels;
        int topArmour = 0, topHelmet = 0, topWeapon = 0;
        for (long seed = 1; seed <= 300; ++seed) {
            srand48(seed);
            data().WaitSoldierLoad(true);
            for (int i = 0; i < kCandidates; ++i) {
                const CandidateRecord& c = waitsoldata_info[i];
                SCOPED_TRACE(testing::Message()
                             << "knight " << k.level << " seed " << seed << " candidate " << i);
                ASSERT_GE(c.level, 3);
                ASSERT_LE(c.level, k.maxCandidateLevel);
                levels.insert(c.level);
                const int h = rankOf(3, c.helmet_row), a = rankOf(2, c.armour_row),
                          w = rankOf(1, c.weapon_row);
                EXPECT_LE(h, k.maxHelmetRank);
                EXPECT_LE(a, k.maxArmourRank);
                EXPECT_LE(w, k.maxWeaponRank);
                topHelmet = std::max(topHelmet, h);
                topArmour = std::max(topArmour, a);
                topWeapon = std::max(topWeapon, w);
                // Each place draws names from its own third of the 100.
                EXPECT_GE(c.name_row, 33 * i);
                // The places get rows 0 to 32, 33 to 65 and 66 to 99; the last one takes the odd
                // row left over. Two candidates can thus never share a name row.
                EXPECT_LT(c.name_row, i == 2 ? 100 : 33 * (i + 1));
            }
        }
        // Levels from 3 to the maximum are maximum - 2 values, 14 for a maximum of 16, and each
        // must have turned up. The checks after it likewise ask that the rank limits are reached,
        // not just respected.
        EXPECT_EQ(static_cast<int>(levels.size()), k.maxCandidateLevel - 2) << k.level;
        EXPECT_EQ(topHelmet, k.maxHelmetRank) << k.level;
        EXPECT_EQ(topArmour, k.maxArmourRank) << k.level;
        EXPECT_EQ(topWeapon, k.maxWeaponRank) << k.level;
    }
}

TEST_F(StateTest, CandidatesOfAKnightNearTheLevelCapStayWithinIt) {
    // At 833 the plain rule would already allow 999 + 2 = 1001.
    for (int knight : {833, 950, kMaxLevel}) {
        chardata_info.level = knight;
        int top = 0;
        for (long seed = 1; seed <= 200; ++seed) {
            srand48(seed);
            data().WaitSoldierLoad(true);
            for (const CandidateRecord& c : waitsoldata_info) {
                ASSERT_GE(c.level, 3) << "knight " << knight << " seed " << seed;
                ASSERT_LE(c.level, kMaxLevel) << "knight " << knight << " seed " << seed;
                top = std::max(top, c.level);
            }
        }
        // At 833 nearly all draws fall below the cap and these seeds may miss it, so reaching it
        // is asked only from 950 on.
        if (knight >= 950) {
            EXPECT_EQ(top, kMaxLevel) << "knight " << knight;
        }
        // What was drawn is what the save gives back.
        CandidateRecord drawn[kCandidates];
        // Copied first, because loading with false writes the saved candidates over
        // waitsoldata_info.
        std::copy(std::begin(waitsoldata_info), std::end(waitsoldata_info), drawn);
        data().WaitSoldierLoad(false);
        for (int i = 0; i < kCandidates; ++i)
            EXPECT_EQ(waitsoldata_info[i].level, drawn[i].level) << "knight " << knight;
    }
}

TEST_F(StateTest, FreshCandidatesAreSavedAndReadBack) {
    chardata_info.level = 8;
    data().WaitSoldierLoad(true);
    CandidateRecord drawn[kCandidates];
    std::copy(std::begin(waitsoldata_info), std::end(waitsoldata_info), drawn);
    // With the records in memory reset, equal values can only come from the save.
    ResetGameState();
    data().WaitSoldierLoad(false);
    for (int i = 0; i < kCandidates; ++i) {
        EXPECT_EQ(waitsoldata_info[i].level, drawn[i].level);
        EXPECT_EQ(waitsoldata_info[i].helmet_row, drawn[i].helmet_row);
        EXPECT_EQ(waitsoldata_info[i].armour_row, drawn[i].armour_row);
        EXPECT_EQ(waitsoldata_info[i].weapon_row, drawn[i].weapon_row);
        EXPECT_EQ(waitsoldata_info[i].name_row, drawn[i].name_row);
    }
}

TEST_F(StateTest, CandidatesOfAKnightNotLoadedDrawAsLevelOne) {
    // Both count as level 1: 1.2 is cut to 1, and 1 + 2 leaves 3 as the one possible level.
    for (int level : {0, -7}) {
        chardata_info.level = level;
        data().WaitSoldierLoad(true);
        for (const CandidateRecord& c : waitsoldata_info) EXPECT_EQ(c.level, 3) << level;
    }
}

}  // namespace
}  // namespace statetest
