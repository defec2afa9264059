// The library: the quest page with its counts, boxes and timer, the collection's 64 cards,
// the tabs, the expiry of the quests at their second, the treasure box and the AP potion.

#include <cstdio>
#include <string>

#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "support/encounter_screen_fixture.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/scroll_view_manager.h"

namespace encountertest {
namespace {

class LibraryTest : public EncounterSceneTest {
protected:
    // Three known quests expiring in `seconds`.
    void setQuests(int64_t seconds) {
        const QuestRecord quests[kQuests] = {{3, 7, 1, 0, 0}, {0, 5, 2, 1, 0}, {4, 4, 3, 2, 0}};
        for (int i = 0; i < kQuests; ++i) quest_info[i] = quests[i];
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
    EXPECT_EQ(textOf(l->TimerLabel()).rfind("Time left 0:59:", 0), 0u) << textOf(l->TimerLabel());
    EXPECT_EQ(textOf(l->LibrarianWords()).rfind("If you hunt the monsters", 0), 0u);
    // Only the finished quest's box is live.
    EXPECT_EQ(textureOf(l->RewardButton(0)), "button_rewardgetoff.png");
    EXPECT_EQ(l->RewardButton(0)->opacity(), 254);
    EXPECT_EQ(textureOf(l->RewardButton(2)), "button_rewardget.png");
    EXPECT_EQ(l->RewardButton(2)->opacity(), 255);
}

TEST_F(LibraryTest, TheCollectionTabShowsAllSixtyFourCards) {
    hintsShownFor(25);
    data().MobLvSave(2, 3, 5);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(l->CollectionTab());
    EXPECT_EQ(l->Page(), LibraryScene::kCollectionPage);
    EXPECT_EQ(textureOf(l->CollectionTab()), "library_tap2_pushed.png");
    EXPECT_EQ(textureOf(l->QuestTab()), "library_tap1.png");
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
    ASSERT_LT(now(), data().QuestTimeLoad());
    int64_t renewedAt = -1;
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
    setQuests(-10);
    press(kCollectionsButton, 70);
    LibraryScene* l = library();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(quest_info[0].kills, 0);
    EXPECT_GT(data().QuestTimeLoad(), now() + 7000);
}

TEST_F(LibraryTest, AFinishedQuestGivesOneTreasureBox) {
    hintsShownFor(25);
    setQuests(3600);
    ItemManager* items = ItemManager::get_instance();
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

    tapNode(ui().UseAPButton());
    EXPECT_EQ(l->PopupState(), LibraryScene::kBuyPotionsAsked);
    EXPECT_EQ(ui().PopupYNKind(), 8);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup);
    EXPECT_EQ(library(), l);

    // Yes opens the shop on its AP-potion tab.
    tapNode(ui().UseAPButton());
    tapNode(ui().PopupYesButton());
    ticks(2);
    EXPECT_EQ(library(), nullptr);
    EXPECT_TRUE(logged("~LibraryScene"));
    EXPECT_TRUE(logged("ShopScene"));
}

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

// The timer as the player reads it: hours, minutes and seconds left.
std::string TimeLeft(int64_t seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "Time left %d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

TEST_F(LibraryTest, TheQuestTimerCountsDownEverySecond) {
    hintsShownFor(25);
    setQuests(3600);
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    std::string shown = textOf(l->TimerLabel());
    for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(second);
        ticks(60);
        const int64_t left = data().QuestTimeLoad() - now();
        const std::string text = textOf(l->TimerLabel());
        // Refreshed on the scene's own second, at most one clock second behind.
        EXPECT_TRUE(text == TimeLeft(left) || text == TimeLeft(left + 1)) << text;
        EXPECT_NE(text, shown) << "a second later the timer reads less";
        shown = text;
    }
}

class CollectionDrag : public LibraryTest {
protected:
    ListScrollView* openCollection() {
        LibraryScene* l = enterLibrary();
        if (l == nullptr) return nullptr;
        tapNode(l->CollectionTab());
        return l->CollectionList();
    }
    // A finger put down at `from`, drawn in ten steps to `to`, then lifted.
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        auto& d = engine::Director::instance();
        d.queueTouch(engine::TouchPhase::Began, view(from));
        ticks(1);
        for (int step = 1; step <= 10; ++step) {
            const float f = 0.1f * float(step);
            d.queueTouch(engine::TouchPhase::Moved, view(from + (to - from) * f));
            ticks(1);
        }
        d.queueTouch(engine::TouchPhase::Ended, view(to));
        ticks(1);
    }
    static constexpr engine::Vec2 kOnCards{568 / 2 + 104, 60};
    static constexpr engine::Vec2 kHigherOnCards{568 / 2 + 104, 210};
};

TEST_F(CollectionDrag, OnlyADragThatStartsOnTheListMovesIt) {
    ListScrollView* list = openCollection();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getContentOffset().y, 0);
    drag({60, 60}, kHigherOnCards);  // from the librarian, left of the list, onto the cards
    ticks(20);
    EXPECT_EQ(list->getContentOffset().y, 0) << "a drag from outside moves nothing";
    drag(kOnCards, kHigherOnCards);
    ticks(20);
    EXPECT_GT(list->getContentOffset().y, 100) << "a drag on the cards scrolls them";
}

TEST_F(CollectionDrag, AQuestionOverTheListHoldsIt) {
    data().APtotalSave(100);
    data().APpresentSave(10);
    data().CSave(1);
    ListScrollView* list = openCollection();
    ASSERT_NE(list, nullptr);
    tapNode(ui().UseAPButton());
    ASSERT_EQ(library()->PopupState(), LibraryScene::kUsePotionAsked);
    drag(kOnCards, kHigherOnCards);
    engine::Director::instance().queueScrollWheel(view({568 / 2 + 104, 120}), {0, -3});
    ticks(20);
    EXPECT_EQ(list->getContentOffset().y, 0) << "neither drag nor wheel under the question";
    tapNode(ui().PopupNoButton());
    ASSERT_EQ(library()->PopupState(), LibraryScene::kNoPopup);
    drag(kOnCards, kHigherOnCards);
    ticks(20);
    EXPECT_GT(list->getContentOffset().y, 100) << "free again once it is answered";
}

TEST_F(LibraryTest, AQuestPrizeWaitsWhileBagAndBoxAreFull) {
    hintsShownFor(25);
    setQuests(3600);
    ItemManager& items = *ItemManager::get_instance();
    while (!items.EverythingFull()) {
        ASSERT_TRUE(items.ItemGet(2, 0, 0));
        items.Total_ItemCount(0);
    }
    LibraryScene* l = enterLibrary();
    ASSERT_NE(l, nullptr);
    tapNode(l->RewardButton(2));
    EXPECT_EQ(l->PopupState(), LibraryScene::kMessageShown);
    EXPECT_EQ(ui().PopupYNKind(), 4) << "there is no room";
    EXPECT_FALSE(ItemPopups().gacha.isOpen());
    EXPECT_EQ(quest_info[2].rewarded, 0) << "the prize waits";
    tapNode(ui().PopupNoButton());  // its one OK button
    EXPECT_EQ(l->PopupState(), LibraryScene::kNoPopup);
    EXPECT_EQ(l->RewardButton(2)->opacity(), 255) << "still to be taken";

    items_info[kKeepingBoxRecords - 1] = ItemRecord{};  // one place comes free
    tapNode(l->RewardButton(2));
    EXPECT_EQ(l->PopupState(), LibraryScene::kTreasureOpen);
    EXPECT_EQ(quest_info[2].rewarded, 1);
}

}  // namespace
}  // namespace encountertest
