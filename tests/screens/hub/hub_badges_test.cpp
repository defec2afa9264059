// Badges, the level-up message and the collection's achievements on entering the hub.

#include "screens/hub/hub_badges.h"

#include "economy/item_tables.h"
#include "hub_fixture.h"

namespace hubtest {
namespace {

// The badge is due exactly at the price: the gold that just pays for the level-up or the rehire
// counts as enough, and one gold less does not. Both prices are computed from the item tables
// here, so a change to the ranks of row 0 moves the boundary with them.
TEST_F(HubTest, ThePubBadgeFollowsThePubsPrices) {
    struct Case {
        int level, contracted, knight, gold;
        bool due;
    };
    // The mercenary wears row 0 of every table.
    const int f = (ItemRank(kItemWeapon, 0) + 2) * (ItemRank(kItemHelmet, 0) + 2) *
                  (ItemRank(kItemArmour, 0) + 2);
    // With f as the product of the three ranks plus 2, a contracted level 4 mercenary costs 12f +
    // 200 to raise, and one out of contract costs 70f to rehire below a level 5 knight. The level
    // 5 row shows that a million gold does not help once the mercenary has caught up with the
    // knight.
    const Case cases[] = {
        {4, 1, 5, 3 * 4 * f + 200, true},   // level-up affordable
        {4, 1, 5, 3 * 4 * f + 199, false},  // one gold short
        {5, 1, 5, 1000000, false},          // not below the knight
        {4, 0, 5, 5 * f * (4 + 10), true},  // rehire affordable
        {4, 0, 5, 5 * f * (4 + 10) - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.contracted << " gold " << c.gold);
        soldata_info = MercenaryRecord{c.level, 0, 0, 0, 0, c.contracted};
        chardata_info.level = c.knight;
        data().GSave(c.gold);
        EXPECT_EQ(PubBadgeDue(), c.due);
    }
}

TEST_F(HubTest, TheCollectionsBadgeSaysRewardsOrNewQuests) {
    for (QuestRecord& q : quest_info) q = QuestRecord{3, 3, 1, 0, 0};
    EXPECT_EQ(CollectionsBadgeDue(), QuestBadge::RewardsWaiting);
    // Paying out one quest clears the badge although the other records are unchanged, so the badge
    // asks about the quests as a set. The kill added to one quest below does the same to the
    // new-quests badge.
    quest_info[1].rewarded = 1;
    EXPECT_EQ(CollectionsBadgeDue(), QuestBadge::None);
    for (QuestRecord& q : quest_info) q = QuestRecord{0, 5, 1, 0, 0};
    EXPECT_EQ(CollectionsBadgeDue(), QuestBadge::NewQuests);
    quest_info[2].kills = 1;
    EXPECT_EQ(CollectionsBadgeDue(), QuestBadge::None);
}

TEST_F(HubTest, BadgesShowOnlyOverVisibleButtons) {
    // A free gacha draw waits, but the shop opens only after ten wins.
    data().GachaTimeCheckSave(0, -10);
    hintsShownFor(9);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->Badge(kShopBadge), nullptr);
    // The first hub has to go before the second is entered; h is assigned again below and must not
    // be used in between.
    engine::Director::instance().reset();
    hintsShownFor(10);
    h = enterHub();
    ASSERT_NE(h->Badge(kShopBadge), nullptr);
    // The badge stands at x = 284 - 220 - 37 = 27 and y = 162 + 105 = 267.
    EXPECT_NEAR(h->Badge(kShopBadge)->positionX(), 284 - 220 - 37, 0.01);
    EXPECT_NEAR(h->Badge(kShopBadge)->positionY(), 162 + 105, 0.01) << "on the roof, off the sign";
}

TEST_F(HubTest, ALevelUpIsAnnouncedOnEntryAndAfterAHint) {
    hintsShownFor(3);
    m_isLevelup = 1;
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), kLevelUpShown);
    EXPECT_EQ(ui().PopupYNKind(), 13);
    // Showing the message uses up the flag, which is why the second half of the test has to set it
    // again.
    EXPECT_EQ(m_isLevelup, 0);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
    engine::Director::instance().reset();

    // With a hint due the message waits until the hint is read.
    data().TutoSave(2, 0);
    m_isLevelup = 1;
    h = enterHub();
    EXPECT_EQ(h->PopupState(), TutorialState(2));
    tapNode(ui().TutorialOKButton());
    EXPECT_EQ(h->PopupState(), kLevelUpShown);
}

TEST_F(HubTest, CollectedMonsterKindsUnlockTheHighestCollectionAchievement) {
    struct Case {
        int kinds;
        int achievement;  // 0: none
    };
    const Case cases[] = {{9, 0}, {10, 1}, {29, 2}, {60, 6}, {64, 6}};
    // The ten groups hold 64 monsters together, so the last case is a full collection.
    const int groupSizes[10] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        // Counts down across the groups, so the first monsters get level 1 and the rest 0: for 9
        // kinds that is the six of group 1 and three of group 2. Every monster is written in each
        // case, so no level is left over from the case before.
        int left = c.kinds;
        for (int g = 1; g <= 10; ++g)
            for (int i = 0; i < groupSizes[g - 1]; ++i) data().MobLvSave(g, i, left-- > 0 ? 1 : 0);
        host_.clear();
        enterHub(1);
        // One update is expected however many steps the count has passed: 60 kinds report
        // achievement 6 and not the five below it as well.
        EXPECT_EQ(hostCalls("updateAchievement"), c.achievement != 0 ? 1u : 0u);
        if (c.achievement != 0) {
            ASSERT_GE(host_.calls().size(), 1u);
            bool found = false;
            for (const host::HostCall& call : host_.calls())
                if (call.method == "openAchievement")
                    found = host::formatArgs(call.args) == std::to_string(c.achievement - 1);
            EXPECT_TRUE(found) << "achievement " << c.achievement;
        }
        EXPECT_EQ(hostCalls("PvpDataLoad"), 1u);
        engine::Director::instance().reset();
    }
}

}  // namespace
}  // namespace hubtest
