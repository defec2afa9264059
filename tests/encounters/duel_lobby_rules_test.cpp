/*
 * Checks the duel lobby's small rules: the rank and item texts, the mark picture for a property,
 * and the frames on which a search for an opponent is due. Each is called with plain values, and
 * most cases sit at the edge of a range.
 */
#include "encounters/duel_lobby_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(DuelLobbyRules, WinsTextSaysWinForNoneAndOneAndWinsFromTwo) {
    struct Case {
        int rank, wins;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "Rank 1\n0 Win"},          {3, 1, "Rank 3\n1 Win"},  {3, 2, "Rank 3\n2 Wins"},
        {12, 9999, "Rank 12\n9999 Wins"}, {0, -4, "Rank 0\n0 Win"},
    };
    // Negative wins are shown as 0, so -4 reads "0 Win".
    for (const Case& c : cases)
        EXPECT_EQ(DuelRankText(c.rank, c.wins), c.text) << c.rank << " " << c.wins;
}

TEST(DuelLobbyRules, ItemTextHoldsTheEnhancementToNine) {
    EXPECT_EQ(DuelItemText("Long sword", 0), "Long sword +0");
    EXPECT_EQ(DuelItemText("Long sword", 9), "Long sword +9");
    EXPECT_EQ(DuelItemText("Long sword", 12), "Long sword +9");
    EXPECT_EQ(DuelItemText("Long sword", -3), "Long sword +0");
}

TEST(DuelLobbyRules, MarksOnlyForPropertiesOneToSeven) {
    EXPECT_EQ(WeaponMarkFile(5), "mark_sword05.png");
    EXPECT_EQ(ArmourMarkFile(7), "mark_armor07.png");
    // Property 0 and values outside the range give an empty file name.
    for (int none : {0, 8, -1}) {
        EXPECT_EQ(WeaponMarkFile(none), "") << none;
        EXPECT_EQ(ArmourMarkFile(none), "") << none;
    }
}

// Frame 0 is a multiple of 330 too, yet no search is due then; the first comes at 330.
TEST(DuelLobbyRules, SearchesEvery330FramesUntilAnOpponentIsShown) {
    EXPECT_FALSE(DuelSearchDue(0, false));
    EXPECT_FALSE(DuelSearchDue(329, false));
    EXPECT_TRUE(DuelSearchDue(330, false));
    EXPECT_FALSE(DuelSearchDue(331, false));
    EXPECT_TRUE(DuelSearchDue(660, false));
    EXPECT_FALSE(DuelSearchDue(330, true));
}

}  // namespace
