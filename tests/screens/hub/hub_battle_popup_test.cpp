// The way into a fight: the camera's answers, the encounter and chapter popups, the random
// dungeon and the action points each costs.

#include <cstdio>

#include "content/chapters.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "hub_fixture.h"
#include "state/host_answers.h"

namespace hubtest {
namespace {

constexpr int kOpeningTicks = 140;  // the opening animation and a little more

// Follows a scan from the camera button to the fight. The host leaves its answer in
// CameraTakeState, and after one tick of the hub the state is back at 0 and the popup is open.
TEST_F(HubTest, AScannedNumberOpensTheEncounterPopupAndBattleEntersTheFight) {
    hintsShownFor(10);
    HomeScene* h = enterHub();
    press(kScanButton);
    HostScan(8801234567890);
    ticks(1);
    EXPECT_TRUE(logged("CameraTakeState == 1"));
    EXPECT_EQ(CameraTakeState.load(), 0);
    EXPECT_EQ(h->PopupState(), kBattlePopupOpen);
    // The first scan arms this flag, and with it set a later scan can roll the daily bonus, as the
    // next test shows.
    EXPECT_EQ(isCameraTake, 1);
    // A scan costs no action points, so abandoning this battle has nothing to give back.
    EXPECT_EQ(m_ReturnAP, 0);
    EXPECT_FALSE(h->isTouchEnabled()) << "touch waits for the opening";
    const BattlePopup::Pieces& p = h->BattlePopupPieces();
    const ChapterPopup::Pieces& c = h->ChapterPopupPieces();
    EXPECT_EQ(textureOf(p.abandon), "button_abandon.png");
    // A scanned battle shares the battle popup with the campaign but builds no chapter title.
    EXPECT_EQ(c.title, nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        engine::Sprite* m = MonsterManager::get_instance()->monsters[k].sprite.get();
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->scale(), 4.0f, 1e-4) << "previewed large";
        EXPECT_TRUE(m->flipX());
        ASSERT_NE(p.monsters[k].name, nullptr);
        EXPECT_EQ(p.monsters[k].name->text(), MonsterManager::get_instance()->monsters[k].name);
    }
    EXPECT_EQ(p.dailyTitle, nullptr) << "the first scan after start rolls no bonus";
    // Taken before the opening animation moves the monsters, so that the rise of 90 can be
    // measured from it afterwards.
    const float y0 = MonsterManager::get_instance()->monsters[0].sprite->positionY();
    ticks(kOpeningTicks);
    EXPECT_TRUE(h->isTouchEnabled());
    engine::Sprite* m0 = MonsterManager::get_instance()->monsters[0].sprite.get();
    EXPECT_NEAR(m0->scale(), 1.0f, 1e-4) << "then settled";
    EXPECT_NEAR(m0->positionY(), y0 + 90, 0.01);
    EXPECT_EQ(p.dimmer, nullptr);

    const int ap = data().APpresentLoad();
    tapNode(p.battle);
    EXPECT_EQ(b_isCameraQuestCheck, 1);
    // The change of scene happens on the tick after the tap and destroys the hub. From here on h
    // and p are dangling, and the last check reads the saved data instead.
    ticks(1);
    EXPECT_TRUE(logged("BattleScene"));
    EXPECT_TRUE(logged("~HomeScene"));
    EXPECT_EQ(data().APpresentLoad(), ap) << "a scanned battle is free";
}

TEST_F(HubTest, TheSecondScanRollsTheDailyBonusAndShowsIt) {
    hintsShownFor(10);
    HomeScene* h = enterHub();
    isCameraTake = 1;  // armed by an earlier scan
    // A number whose roll today gives a bonus: found by trying the roll itself.
    int64_t number = 1;
    // The flag is armed again before each further roll, so that every number is tried as a later
    // scan and not as the first one. If none of the numbers gives a bonus, the assertion below
    // ends the test.
    for (; number < 500; ++number) {
        MonsterManager::get_instance()->BarcodeArray(number);
        if (m_DailyKind != 0) break;
        isCameraTake = 1;
    }
    ASSERT_NE(m_DailyKind, 0);
    // The successful trial may have changed the flag, so it is armed once more. The scan then has
    // to roll the same bonus for the same number, since the texts below are compared with
    // m_DailyKind and m_DailyEffect.
    isCameraTake = 1;
    HostScan(number);
    ticks(1);
    const BattlePopup::Pieces& p = h->BattlePopupPieces();
    ASSERT_NE(p.dailyTitle, nullptr);
    // Indexed by m_DailyKind. Entry 0 stands for no bonus and only keeps the other three in place.
    const char* kinds[] = {"", "GOLDx", "EXPx", "ATKx"};
    EXPECT_EQ(p.dailyKind->text(), kinds[m_DailyKind]);
    char factor[8];
    // The factor is shown with one decimal, so 1.5 reads "1.5" and 2 reads "2.0".
    std::snprintf(factor, sizeof factor, "%.1f", double(m_DailyEffect));
    EXPECT_EQ(p.dailyFactor->text(), factor);
}

// Both answers end without a battle. A closed camera is consumed silently, with the state back at
// 0, while a failed reading puts up message 14, which the No button dismisses.
TEST_F(HubTest, AnUnreadableBarcodeShowsItsMessageAndAClosedCameraNothing) {
    hintsShownFor(10);
    HomeScene* h = enterHub();
    HostCameraClose();
    ticks(1);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(CameraTakeState.load(), 0);
    HostCameraFail();
    ticks(1);
    EXPECT_EQ(h->PopupState(), kMessageOK);
    EXPECT_EQ(ui().PopupYNKind(), 14);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
}

TEST_F(HubTest, TheCampaignAtExactlyThirtyAPAndItsRefund) {
    hintsShownFor(30);
    data().APtotalSave(100);
    data().APpresentSave(30);
    // Saving the current time leaves no elapsed time to catch up on, so the hub starts with
    // exactly 30 points.
    data().DeTSave(kNow);
    HomeScene* h = enterHub();
    press(kCampaignButton);
    EXPECT_EQ(h->PopupState(), kBattlePopupOpen);
    // The 30 points are taken when the popup opens, not when the battle starts. That is why
    // leaving through the abandon button has to pay them back.
    EXPECT_EQ(data().APpresentLoad(), 0);
    EXPECT_EQ(ui().APLabel()->text(), "000/100");
    EXPECT_EQ(b_isChapter, 1);
    EXPECT_EQ(textureOf(h->BattlePopupPieces().abandon), "button_abandon30.png");
    ticks(kOpeningTicks);
    tapNode(h->BattlePopupPieces().abandon);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(data().APpresentLoad(), 30);
    EXPECT_EQ(ui().APLabel()->text(), "030/100");
    // Touch and the transition backdrop are checked after the closing animation, which needs these
    // ticks to finish.
    ticks(100);
    EXPECT_EQ(h->TransitionBackdrop(), nullptr) << "the closing zoom-out ends";
    EXPECT_TRUE(h->isTouchEnabled());

    // The back key abandons as well, and 29 AP is not enough.
    press(kCampaignButton);
    ticks(kOpeningTicks);
    back();
    EXPECT_EQ(data().APpresentLoad(), 30);
    ticks(100);
    data().APpresentSave(29);
    press(kCampaignButton);
    EXPECT_EQ(h->PopupState(), kShopForAPAsked);
}

TEST_F(HubTest, ArrowsStopAtStageZeroAndAtTheFrontier) {
    hintsShownFor(30);
    data().ChapterSave(2);
    // Entering the hub replaces -1 with the saved frontier, which makes stage 2 the one the popup
    // opens on.
    m_PresentChapterStage = -1;
    HomeScene* h = enterHub();
    EXPECT_EQ(m_PresentChapterStage, 2);
    press(kCampaignButton);
    ticks(kOpeningTicks);
    // Kept as a reference because the popup changes its pieces with the stage; the checks after
    // each arrow tap read the new ones through it.
    const ChapterPopup::Pieces& c = h->ChapterPopupPieces();
    EXPECT_TRUE(c.leftArrow->isVisible());
    EXPECT_FALSE(c.rightArrow->isVisible()) << "the frontier stage";
    // Stages count from 0 and titles from 1, so stage 2 is chapter 3.
    EXPECT_EQ(c.title->text(), "CHAPTER 3");
    ASSERT_NE(c.rewardAmount, nullptr);
    EXPECT_EQ(c.replayPotion, nullptr) << "the frontier pays its first-clear reward";

    // Two taps lead from stage 2 through 1 to 0, where the left arrow disappears and the cursor
    // can go no lower.
    tapNode(c.leftArrow);
    tapNode(c.leftArrow);
    EXPECT_EQ(m_PresentChapterStage, 0);
    EXPECT_FALSE(c.leftArrow->isVisible());
    EXPECT_TRUE(c.rightArrow->isVisible());
    EXPECT_EQ(c.title->text(), "CHAPTER 1");
    const ChapterReward* reward = ChapterRewardRow(0);
    ASSERT_NE(c.rewardAmount, nullptr);
    // A cleared stage offers gold or one potion, so the amount ends in "or" and the potion stands
    // beside it. The frontier stage above showed no potion.
    EXPECT_EQ(c.rewardAmount->text(), std::to_string(reward->replay_gold) + " or");
    ASSERT_NE(c.replayPotionAmount, nullptr);
    EXPECT_EQ(c.replayPotionAmount->text(), "X1");
    EXPECT_NE(MonsterManager::get_instance()->monsters[0].sprite.get(), nullptr)
        << "stage 1's monsters";

    tapNode(c.rightArrow);
    EXPECT_EQ(m_PresentChapterStage, 1);
    EXPECT_TRUE(c.leftArrow->isVisible());
    EXPECT_TRUE(c.rightArrow->isVisible());
}

TEST_F(HubTest, WithEveryStageClearedOnlyTheMainMenuButtonAndTheTextShow) {
    hintsShownFor(30);
    data().APtotalSave(100);
    data().APpresentSave(50);
    data().DeTSave(kNow);
    HomeScene* h = enterHub();
    // The battle's result moves the cursor past the last stage.
    m_PresentChapterStage = 80;
    press(kCampaignButton);
    const BattlePopup::Pieces& p = h->BattlePopupPieces();
    const ChapterPopup::Pieces& c = h->ChapterPopupPieces();
    EXPECT_EQ(textureOf(p.abandon), "button_chaptermainmenu.png");
    // With no stage left to fight, the battle and weapon buttons are not built, and the monster
    // sprites stay empty.
    EXPECT_EQ(p.battle, nullptr);
    EXPECT_EQ(p.weapons[0], nullptr);
    ASSERT_NE(c.allCleared, nullptr);
    EXPECT_NE(c.allCleared->text().find("cleared all the chapters"), std::string::npos);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(MonsterManager::get_instance()->monsters[k].sprite.get(), nullptr);
    // Opening the popup still takes the 30 points, 50 - 30 = 20, even though there is nothing to
    // fight, so the main-menu button has to refund them like the abandon button.
    EXPECT_EQ(data().APpresentLoad(), 20);
    ticks(40);
    EXPECT_TRUE(h->isTouchEnabled());
    tapNode(p.abandon);
    EXPECT_EQ(data().APpresentLoad(), 50) << "the main-menu button gives the 30 AP back";
    EXPECT_EQ(h->PopupState(), kNoPopup);
}

TEST_F(HubTest, ASaveWithEveryStageClearedOpensOnTheEnding) {
    hintsShownFor(30);
    data().APtotalSave(100);
    data().APpresentSave(50);
    data().DeTSave(kNow);
    data().ChapterSave(80);  // the frontier past the last stage, as the save keeps it
    HomeScene* h = enterHub();
    // Stages run from 0 to 79, so 80 lies past the last one. The hub must keep that value as it
    // is: pulled back to 79, the popup would offer a stage that is already cleared.
    EXPECT_EQ(m_PresentChapterStage, 80);
    press(kCampaignButton);
    const BattlePopup::Pieces& p = h->BattlePopupPieces();
    const ChapterPopup::Pieces& c = h->ChapterPopupPieces();
    ASSERT_NE(c.allCleared, nullptr);
    EXPECT_EQ(p.battle, nullptr) << "stage 79 cannot be replayed for its first-clear reward";
}

// Unlike the campaign, which charges on opening its popup, the dungeon asks first and takes its 5
// points on Yes. Answering No leaves the points alone.
TEST_F(HubTest, TheRandomDungeonCostsFiveAPAndGoesStraightIntoTheFight) {
    hintsShownFor(3);
    data().APtotalSave(100);
    data().APpresentSave(5);
    data().DeTSave(kNow);
    HomeScene* h = enterHub();
    press(kRandomDungeonButton);
    EXPECT_EQ(h->PopupState(), kRandomDungeonAsked);
    EXPECT_EQ(ui().PopupYNKind(), 5);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(data().APpresentLoad(), 5);

    press(kRandomDungeonButton);
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(data().APpresentLoad(), 0);
    // The encounter is prepared in the tap itself, so these globals can be checked before the next
    // tick hands over to the battle.
    EXPECT_EQ(isLevelBarcode, 3);
    EXPECT_EQ(b_isChapter, 0);
    EXPECT_GE(barcodenum, 0);
    EXPECT_NE(MonsterManager::get_instance()->monsters[0].group, 0) << "the encounter is filled";
    ticks(1);
    EXPECT_TRUE(logged("BattleScene"));
}

TEST_F(HubTest, TheRandomDungeonWithFourAPOffersAPotion) {
    hintsShownFor(3);
    data().APtotalSave(100);
    data().APpresentSave(4);
    data().DeTSave(kNow);
    // With one potion in stock the player is asked to use it. The question about the dungeon still
    // comes first, and the shortage shows only after Yes.
    data().CSave(1);
    HomeScene* h = enterHub();
    press(kRandomDungeonButton);
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(h->PopupState(), kUsePotionAsked);
    EXPECT_EQ(data().APpresentLoad(), 4);
    EXPECT_FALSE(logged("BattleScene"));
}

TEST_F(HubTest, TheWeaponButtonsTakeTheCarriedWeaponOfTheirClassInHand) {
    hintsShownFor(10);
    HomeScene* h = enterHub();
    HostScan(12345);
    ticks(kOpeningTicks);
    ItemManager& items = *ItemManager::get_instance();
    const BattlePopup::Pieces& p = h->BattlePopupPieces();
    const int before = items.active_weapon;
    EXPECT_EQ(p.weaponSelection->position(), p.weapons[0]->position())
        << "the sword is in hand on a new game";
    tapNode(p.weapons[1]);
    EXPECT_NE(items.active_weapon, before);
    // The active weapon is an index into itemi_info, and the class comes from that record's row.
    // Classes count from 1 and buttons from 0, so button 1 takes up a weapon of class 2.
    EXPECT_EQ(WeaponClassOf(itemi_info[items.active_weapon].row), 2);
    EXPECT_EQ(p.weaponSelection->position(), p.weapons[1]->position());
}

}  // namespace
}  // namespace hubtest
