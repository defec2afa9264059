// The library: the quest page with its counts, boxes and timer, the collection's 64 cards,
// the tabs, the expiry of the quests at their second, the treasure box and the AP potion.

#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "support/encounter_screen_fixture.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/scroll_view_manager.h"

namespace encountertest {
namespace {

// Runs the library scene through taps, ticks and the back key, and checks the result both in the
// scene's accessors and in the saved data behind them. A test normally fixes the state first
// (hints, quests, potions), then enters, because the scene reads the quests and their expiry while
// it is being built. Changes made after that need a new visit before the scene shows them. Pages
// are rebuilt on a tab change or a claimed box, so buttons and labels are asked for again after
// each such step.
class LibraryTest : public EncounterSceneTest {
protected:
    // Three known quests expiring in `seconds`.
    void setQuests(int64_t seconds) {
        // The first two numbers are kills and goal, so quest 0 stands at 3/7, quest 1 at 0/5, and
        // quest 2 at 4/4 is the finished one. The next two choose the monster picture, the second
        // of them counted from zero: 1, 0 gives mob1_1_1.png and 2, 1 gives mob2_2_1.png.
        const QuestRecord quests[kQuests] = {{3, 7, 1, 0, 0}, {0, 5, 2, 1, 0}, {4, 4, 3, 2, 0}};
        for (int i = 0; i < kQuests; ++i) quest_info[i] = quests[i];
        // The expiry is stored as an absolute second on the wall clock, so a negative argument
        // makes quests that have already run out.
        data().QuestTimeSave(engine::WallClock::instance().now() + seconds);
    }
    static int64_t now() { return engine::WallClock::instance().now(); }
};

TEST_F(LibraryTest, EntersFromTheHubOnTheQuestPage) {
    hintsShownFor(25);
    setQuests(3600);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(logged("LibraryScene"));
    EXPECT_EQ(l->Page(), LibraryScene::kQuestPage);
    EXPECT_EQ(textureOf(l->QuestTab()), "library_tap1_pushed.png");
    EXPECT_EQ(textureOf(l->CollectionTab()), "library_tap2.png");
    EXPECT_EQ(textOf(l->QuestLabel(0)), "Slime\n(3/7)");
    EXPECT_EQ(textureOf(l->QuestMonster(0)), "mob1_1_1.png");
    EXPECT_TRUE(l->QuestMonster(0)->flipX());
    EXPECT_EQ(textureOf(l->QuestMonster(1)), "mob2_2_1.png");
    // The seconds are left out of the comparison because they depend on how many ticks the entry
    // took: 3599 seconds left reads 0:59:59, and a slower entry changes just the last two digits.
    EXPECT_EQ(textOf(l->TimerLabel()).rfind("Time left 0:59:", 0), 0u) << textOf(l->TimerLabel());
    EXPECT_EQ(textOf(l->LibrarianWords()).rfind("If you hunt the monsters", 0), 0u);
    // Only the finished quest's box is live.
    EXPECT_EQ(textureOf(l->RewardButton(0)), "button_rewardgetoff.png");
    // Opacity 254 marks a box that cannot be claimed, 255 a live one. The difference can't be seen
    // on screen, but it lets a test tell the two apart.
    EXPECT_EQ(l->RewardButton(0)->opacity(), 254);
    EXPECT_EQ(textureOf(l->RewardButton(2)), "button_rewardget.png");
    EXPECT_EQ(l->RewardButton(2)->opacity(), 255);
}

TEST_F(LibraryTest, TheCollectionTabShowsAllSixtyFourCards) {
    hintsShownFor(25);
    // Gives one monster five kills, so that one card is known while its neighbour, card 10, stays
    // unknown for comparison.
    data().MobLvSave(2, 3, 5);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(l->CollectionTab());
    EXPECT_EQ(l->Page(), LibraryScene::kCollectionPage);
    EXPECT_EQ(textureOf(l->CollectionTab()), "library_tap2_pushed.png");
    EXPECT_EQ(textureOf(l->QuestTab()), "library_tap1.png");
    // Accessors of the page not shown return null, so a pointer taken from the old page must not
    // be used after a tab change.
    EXPECT_EQ(l->QuestLabel(0), nullptr) << "the quest page is gone";
    ListScrollView* list = l->CollectionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getViewSize().width, 330);
    EXPECT_EQ(list->getViewSize().height, 320 - 85);
    engine::Node* cards = list->getContainer();
    ASSERT_EQ(cards->childCount(), 64u);
    // Card 9 is group 2's fourth monster, in the third column of the fourth line.
    auto* met = dynamic_cast<ScrollViewManager*>(cards->children()[9].get());
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(textOf(met->killLabel), "5 Kill");
    EXPECT_NE(textOf(met->nameLabel), "???");
    EXPECT_EQ(met->background->position().x, 0);
    // Cards run three to a line, 108 apart across and 128 down. Card 9 = 3 * 3 + 0 therefore
    // stands at x 0, three lines below the first, at y 235 - 384 = -149; card 10 is next to it at
    // x 108.
    EXPECT_EQ(met->background->position().y, 320 - 85 - 128 * 3);
    auto* unmet = dynamic_cast<ScrollViewManager*>(cards->children()[10].get());
    EXPECT_EQ(textOf(unmet->nameLabel), "???");
    EXPECT_EQ(unmet->background->position().x, 108);

    tapNode(l->QuestTab());
    EXPECT_EQ(l->Page(), LibraryScene::kQuestPage);
    EXPECT_EQ(l->CollectionList(), nullptr);
    EXPECT_NE(l->QuestLabel(2), nullptr);
}

TEST_F(LibraryTest, QuestsRenewAtTheSecondTheyExpire) {
    hintsShownFor(25);
    setQuests(3600);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    const int64_t expiry = now() + 3;
    data().QuestTimeSave(expiry);
    // The scene keeps the expiry it read; a new visit reads the new one.
    back();
    enterHub();
    press(kCollectionsButton, 70);
    l = library();
    ASSERT_NE(l, nullptr);
    // Guards the setup: if the way back through the hub used up the three seconds, the quests
    // would be renewed while the scene is built and the loop below would prove nothing about the
    // running timer.
    ASSERT_LT(now(), data().QuestTimeLoad());
    int64_t renewedAt = -1;
    // Steps one tick at a time to catch the moment of renewal. Quest 0 starts with 3 kills, so a
    // zero can only come from a redraw. If none comes in 600 ticks, renewedAt stays -1 and the
    // assertion after the loop fails.
    for (int i = 0; i < 600 && renewedAt < 0; ++i) {
        ticks(1);
        if (quest_info[0].kills == 0) {
            renewedAt = now();
        } else {
            EXPECT_LT(now(), expiry) << "still the old quests after the expiry";
        }
    }
    ASSERT_GE(renewedAt, expiry);
    EXPECT_LE(renewedAt, expiry + 1) << "checked once a second";
    // The next two hours count from the second of renewal, not from the old expiry, so a check
    // that comes one second late moves the next expiry by one second too.
    EXPECT_EQ(data().QuestTimeLoad(), renewedAt + 7200);
    for (const QuestRecord& q : quest_info) {
        EXPECT_EQ(q.kills, 0);
        EXPECT_EQ(q.rewarded, 0);
    }
    EXPECT_EQ(textOf(l->TimerLabel()), "Time left 2:00:00");
}

TEST_F(LibraryTest, ExpiredQuestsAreDrawnAnewWhenTheSceneIsBuilt) {
    hintsShownFor(25);
    enterHub();
    // Set after the hub is up and before the library is entered, so it is the building of the
    // library that finds the quests ten seconds overdue.
    setQuests(-10);
    press(kCollectionsButton, 70);
    LibraryScene* l = library();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(quest_info[0].kills, 0);
    // A renewal gives 7200 seconds; comparing with 7000 leaves room for the time spent entering.
    EXPECT_GT(data().QuestTimeLoad(), now() + 7000);
}

TEST_F(LibraryTest, AFinishedQuestGivesOneTreasureBox) {
    hintsShownFor(25);
    setQuests(3600);
    ItemManager* items = ItemManager::get_instance();
    // The count is brought up to date by this call, so it is repeated before item_count is read
    // again below.
    items->Total_ItemCount(0);
    const int before = items->item_count;
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(l->RewardButton(2));
    EXPECT_EQ(l->PopupState(), LibraryScene::kTreasureOpen);
    EXPECT_TRUE(ItemPopups().gacha.isOpen());
    EXPECT_EQ(quest_info[2].rewarded, 1);
    EXPECT_EQ(engine::EventLog::instance().count(engine::EventKind::Sound, "success.wav"), 1u);
    items->Total_ItemCount(0);
    EXPECT_EQ(items->item_count, before + 1);
    // The page was rebuilt with the box spent.
    EXPECT_EQ(textureOf(l->RewardButton(2)), "button_rewardgetoff.png");
    // With the box open the back key closes just the popup. The scene stays, which is why l may
    // still be used afterwards.
    back();
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup);
    EXPECT_FALSE(ItemPopups().gacha.isOpen());
    tapNode(l->RewardButton(2));
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup) << "a spent box stays shut";
    // Saved: a new visit shows it spent as well.
    back();
    enterHub();
    press(kCollectionsButton, 70);
    ASSERT_NE(library(), nullptr);
    EXPECT_EQ(library()->RewardButton(2)->opacity(), 254);
}

TEST_F(LibraryTest, TheAPButtonOffersAPotionOrThePotionShop) {
    hintsShownFor(25);
    // AP stands at 10 of 100 with one potion in hand. Saying yes spends the potion and fills AP to
    // the total of 100, not by a fixed step.
    data().APtotalSave(100);
    data().APpresentSave(10);
    data().CSave(1);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(ui().UseAPButton());
    EXPECT_EQ(l->PopupState(), LibraryScene::kUsePotionAsked);
    EXPECT_EQ(ui().PopupYNKind(), 7);
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup);

    // The potion count is now 0, so the same button asks the other question, whether to go to the
    // shop.
    tapNode(ui().UseAPButton());
    EXPECT_EQ(l->PopupState(), LibraryScene::kBuyPotionsAsked);
    EXPECT_EQ(ui().PopupYNKind(), 8);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup);
    EXPECT_EQ(library(), l);

    // Yes opens the shop on its AP-potion tab.
    tapNode(ui().UseAPButton());
    tapNode(ui().PopupYesButton());
    // The change of scene takes effect in the ticks after the tap; l is gone from here on, so the
    // scene is looked up again instead.
    ticks(2);
    EXPECT_EQ(library(), nullptr);
    EXPECT_TRUE(logged("~LibraryScene"));
    EXPECT_TRUE(logged("ShopScene"));
}

// Covers both ways out in one run. The second entry is needed because the first exit destroys the
// scene, and l must not be touched after it.
TEST_F(LibraryTest, TheMainMenuAndTheBackKeyGoHome) {
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(l->MainMenuButton());
    ticks(2);
    EXPECT_NE(hub(), nullptr);
    enterLibrary();
    ASSERT_NE(library(), nullptr);
    back();
    ticks(1);
    EXPECT_NE(hub(), nullptr);
    EXPECT_TRUE(logged("~LibraryScene"));
}

}  // namespace
}  // namespace encountertest
