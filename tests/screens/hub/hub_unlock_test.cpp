// What the hub shows as the tutorial unlocks it: a new player's first visit, the buttons each
// number of wins opens, the scan button's three looks, the review request and popups that
// fall due together.

#include "hub_fixture.h"
#include "screens/hub/tutorial_unlocks.h"

namespace hubtest {
namespace {

// The buttons that the tutorial unlocks. The options button is not among them, as it shows from
// the first visit.
constexpr int kAllButtons[] = {kScanButton,        kHelmetForgeButton,   kArmourForgeButton,
                               kWeaponForgeButton, kEquipmentButton,     kCollectionsButton,
                               kShopButton,        kRandomDungeonButton, kPubButton,
                               kCampaignButton,    kDuelButton};

TEST_F(HubTest, ANewPlayerSeesOnlyTheOptionsTheInfoBarAndTutorialZero) {
    HomeScene* h = enterHub();
    ASSERT_NE(h, nullptr);
    for (int id : kAllButtons) {
        SCOPED_TRACE(id);
        // A locked button exists and is merely transparent, so opacity and not a null pointer
        // tells whether it is open.
        ASSERT_NE(h->Button(id), nullptr);
        EXPECT_EQ(h->Button(id)->opacity(), 0);
    }
    EXPECT_TRUE(visible(h->Button(kOptionsButton)));
    EXPECT_TRUE(ui().HasInfoBar());
    EXPECT_EQ(h->PopupState(), TutorialState(0));
    EXPECT_TRUE(ui().IsTutorialOpen());
    EXPECT_EQ(textureOf(ui().TutorialPicture()), "popup_tuto01en.png");
    EXPECT_FALSE(h->IsTickRunning()) << "the tick waits for the first popup to close";
    EXPECT_EQ(h->ApSign(kScanSign)->opacity(), 0);

    tapNode(ui().TutorialOKButton());
    // Time for the hint to close and for the scan button with its sign to appear.
    ticks(40);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_FALSE(ui().IsTutorialOpen());
    EXPECT_TRUE(visible(h->Button(kScanButton)));
    EXPECT_TRUE(visible(h->ApSign(kScanSign)));
    EXPECT_EQ(h->ApCostLabel(kScanSign)->text(), "FREE");
    EXPECT_EQ(h->ApCostLabel(kScanSign)->opacity(), 255);
    EXPECT_TRUE(h->IsTickRunning());
    ASSERT_NE(h->TutorialArrow(), nullptr);
    // 284 is the middle of the 568 point wide screen, so the arrow stands at x = 500.
    EXPECT_NEAR(h->TutorialArrow()->positionX(), 284 + 216, 0.01);
    EXPECT_EQ(h->Button(kRandomDungeonButton)->opacity(), 0);
    EXPECT_TRUE(h->isTouchEnabled());
    // Closing the hint stores it as read, which keeps it from coming back on the next visit.
    EXPECT_EQ(data().TutoLoad(0), 1);
}

TEST_F(HubTest, TheTutorialArrowHidesWhileTheOptionsPanelIsOpen) {
    // The arrow stands above the hub's popups; over the options panel it pointed through
    // the panel at the building behind it.
    HomeScene* h = enterHub();
    // A fresh save shows hint 0 first, and closing it is what brings up the arrow this test needs.
    tapNode(ui().TutorialOKButton());
    ticks(40);
    ASSERT_TRUE(visible(h->TutorialArrow()));
    // Both ways of closing the panel have to bring the arrow back, so the round is played once
    // with each.
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        press(kOptionsButton);
        ASSERT_TRUE(ui().IsOptionsOpen());
        EXPECT_FALSE(h->TutorialArrow()->isVisible());
        if (byBackKey)
            back();
        else
            tapNode(ui().OptionsButtonSprite(CommonInterface::kOptionsClose));
        EXPECT_FALSE(ui().IsOptionsOpen());
        EXPECT_TRUE(h->TutorialArrow()->isVisible());
    }
}

TEST_F(HubTest, EachNumberOfWinsOpensItsButtons) {
    struct Case {
        int wins;
        std::vector<int> open;
    };
    // The lists are complete: a button missing from a row must be transparent at that number of
    // wins. The pub and the duels are missing even at 30 because no loss is on record.
    const Case cases[] = {
        {0, {kScanButton}},
        {1, {kScanButton, kEquipmentButton}},
        {2, {kScanButton, kEquipmentButton, kRandomDungeonButton}},
        {5,
         {kScanButton, kEquipmentButton, kRandomDungeonButton, kArmourForgeButton,
          kWeaponForgeButton}},
        {20,
         {kScanButton, kEquipmentButton, kRandomDungeonButton, kArmourForgeButton,
          kWeaponForgeButton, kHelmetForgeButton, kShopButton, kCollectionsButton}},
        {30,
         {kScanButton, kEquipmentButton, kRandomDungeonButton, kArmourForgeButton,
          kWeaponForgeButton, kHelmetForgeButton, kShopButton, kCollectionsButton,
          kCampaignButton}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        hintsShownFor(c.wins);
        HomeScene* h = enterHub();
        for (int id : kAllButtons) {
            const bool expected = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
            EXPECT_EQ(h->Button(id)->opacity() == 255, expected) << "button " << id;
        }
        // A keeper stands in only while the building is locked: the shop's is gone from 10 wins,
        // the collections' from 20.
        EXPECT_EQ(h->Keeper(kShopKeeper) == nullptr, c.wins > 9);
        EXPECT_EQ(h->Keeper(kCollectionsKeeper) == nullptr, c.wins > 19);
        EXPECT_NE(h->Keeper(kWeaponKeeper), nullptr) << "the smiths stay at their forges";
        // Removes this hub, so the next case builds its own from the new number of wins.
        engine::Director::instance().reset();
    }
}

TEST_F(HubTest, TheScanButtonHasThreeLooks) {
    struct Case {
        int wins;
        bool cameraHint, highHint;
        const char* file;
    };
    // Wins alone do not change the look, the matching hint must have been read too. In the third
    // row the file is not compared, since hint 10 opens on entry and the branch below checks the
    // look after it.
    const Case cases[] = {
        {49, false, false, "button_novice.png"},
        {50, true, false, "button_camera.png"},
        {400, true, false, "button_camera.png"},  // hint 10 not read yet: it shows now
        {400, true, true, "button_highlevel.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        hintsShownFor(c.wins);
        // hintsShownFor has just marked every hint read, so the ones a case wants unread are taken
        // back afterwards.
        if (!c.cameraHint) data().TutoSave(8, 0);
        if (!c.highHint) data().TutoSave(10, 0);
        HomeScene* h = enterHub();
        if (c.wins >= 400 && !c.highHint) {
            EXPECT_EQ(h->PopupState(), TutorialState(10));
            tapNode(ui().TutorialOKButton());
            ticks(40);
            EXPECT_EQ(textureOf(h->Button(kScanButton)), "button_highlevel.png");
        } else {
            EXPECT_EQ(textureOf(h->Button(kScanButton)), c.file);
        }
        EXPECT_TRUE(visible(h->Button(kScanButton)));
        EXPECT_TRUE(visible(h->ApSign(kScanSign)));
        EXPECT_EQ(h->ApCostLabel(kScanSign)->opacity(), 255);
        engine::Director::instance().reset();
    }
    // The tiers change exactly at 50 and at 400 wins.
    EXPECT_EQ(ScanTier(49), 0);
    EXPECT_EQ(ScanTier(50), 1);
    EXPECT_EQ(ScanTier(399), 1);
    EXPECT_EQ(ScanTier(400), 2);
}

TEST_F(HubTest, TheReviewRequestComesOnceAtExactlySixtyFiveWins) {
    hintsShownFor(65);
    // Entry 12 remembers that the request was made; cleared, it lets 65 wins raise it.
    data().TutoSave(12, 0);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), kReviewAsked);
    EXPECT_EQ(ui().PopupYNKind(), 18);
    // The hub's tick is held back while the question is open and starts once it is answered.
    EXPECT_FALSE(h->IsTickRunning());
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_EQ(hostCalls("JniopenReview"), 1u);
    EXPECT_TRUE(h->IsTickRunning());
    engine::Director::instance().reset();

    // The same visit again, and one win later: never asked twice.
    for (int wins : {65, 66}) {
        // Only the wins are set. hintsShownFor would mark the request as made by itself, and the
        // test would no longer show that the first visit stored it.
        data().TutoWinSave(wins);
        h = enterHub();
        EXPECT_EQ(h->PopupState(), kNoPopup) << wins;
        engine::Director::instance().reset();
    }
    hintsShownFor(66);
    // Unread again, so that here the number of wins is the only thing that can stop the request.
    data().TutoSave(12, 0);
    h = enterHub();
    EXPECT_EQ(h->PopupState(), kNoPopup) << "66 wins is not the review's number";
}

TEST_F(HubTest, PopupsDueTogetherOpenOneAfterAnother) {
    // The first loss and the third win on the same visit: the pub's and the armour forge's
    // hints are both due.
    hintsShown({0, 1, 2});
    data().TutoWinSave(3);
    data().TutoLoseSave(1);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), TutorialState(11));
    tapNode(ui().TutorialOKButton());
    // These ticks cover both the first hint closing and the second one opening by itself.
    ticks(40);
    EXPECT_TRUE(visible(h->Button(kPubButton)));
    EXPECT_EQ(h->Keeper(kPubKeeper), nullptr);
    EXPECT_EQ(h->PopupState(), TutorialState(3)) << "the second hint follows the first";
    // The pictures are numbered from 1 and the hints from 0, so hint 3 shows tuto04.
    EXPECT_EQ(textureOf(ui().TutorialPicture()), "popup_tuto04en.png");
    // The back key closes a hint and unlocks its building just as the OK button does.
    back();
    ticks(40);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_TRUE(visible(h->Button(kArmourForgeButton)));
}

TEST_F(HubTest, DuelsOpenAfterThePubWithFortyWins) {
    hintsShownFor(40);
    // Hint 16 is the one that announces the duels, so it alone is made unread; the loss below
    // opens the pub they depend on.
    data().TutoSave(16, 0);
    data().TutoLoseSave(1);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), kDuelHintShown);
    tapNode(ui().TutorialOKButton());
    ticks(40);
    EXPECT_TRUE(visible(h->Button(kDuelButton)));
}

TEST_F(HubTest, AKeepingBoxItemPointsTheArrowAtTheShop) {
    hintsShownFor(12);
    // Hint 15 belongs to the keeping box; it is made unread and an item is stored before the hub
    // is built.
    data().TutoSave(15, 0);
    items_info[0] = ItemRecord{0, 1, 3, kNow, 0, 0};
    data().WSSave(0);
    HomeScene* h = enterHub();
    EXPECT_EQ(h->PopupState(), kKeepingBoxHintShown);
    tapNode(ui().TutorialOKButton());
    ASSERT_NE(h->TutorialArrow(), nullptr);
    // 284 - 220 puts the arrow at x = 64, on the left of the screen.
    EXPECT_NEAR(h->TutorialArrow()->positionX(), 284 - 220, 0.01);
    // Touch stays off for about a second after the hint closes, so no extra ticks may come between
    // the tap and this check.
    EXPECT_FALSE(h->isTouchEnabled());
    ticks(61);
    EXPECT_TRUE(h->isTouchEnabled());
    // Two heights ten ticks apart must differ, which a resting arrow would not give.
    const float y = h->TutorialArrow()->positionY();
    ticks(10);
    EXPECT_NE(h->TutorialArrow()->positionY(), y) << "the arrow bobs";
}

}  // namespace
}  // namespace hubtest
