// Touches and the back key on the hub: press feedback, a touch that ends elsewhere, the exit
// prompt, the options panel, action-point prompts and the buttons of scenes still to come.

#include "hub_fixture.h"
#include "platform/engine/audio.h"
#include "platform/host/scan_picture.h"
#include "screens/hub/hub_destinations.h"
#include "state/host_answers.h"

namespace hubtest {
namespace {

TEST_F(HubTest, ATouchThatEndsOnAnotherButtonDoesNothing) {
    hintsShownFor(5);
    HomeScene* h = enterHub();
    engine::Sprite* equipment = h->Button(kEquipmentButton);
    // Only the finger's landing is sent, so the button can be looked at while it is held and
    // enlarged to 1.1.
    down(centreOf(equipment));
    EXPECT_EQ(h->PressedButton(), kEquipmentButton);
    EXPECT_NEAR(equipment->scale(), 1.1f, 1e-5);
    // A button acts only when the touch also ends on it, so lifting over the dungeon sets off
    // neither of the two.
    up(centreOf(h->Button(kRandomDungeonButton)));
    EXPECT_EQ(h->PressedButton(), 0);
    ticks(15);
    EXPECT_NEAR(equipment->scale(), 1.0f, 1e-5) << "the pressed button shrinks back";
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_FALSE(ui().IsPopupYNOpen());
    EXPECT_EQ(hub(), h) << "still in the hub";
}

TEST_F(HubTest, TheBackKeyOnTheBareHubAsksToQuitAndYesEndsTheGame) {
    hintsShownFor(3);
    HomeScene* h = enterHub();
    back();
    EXPECT_EQ(h->PopupState(), kExitAsked);
    EXPECT_EQ(ui().PopupYNKind(), 6);
    tapNode(ui().PopupNoButton());
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    back();
    // The first of these two opens the question again and the second closes it, so the hub is bare
    // once more for the last round.
    back();
    EXPECT_EQ(h->PopupState(), kNoPopup) << "a second back closes the question";
    back();
    tapNode(ui().PopupYesButton());
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(HubTest, TheBackKeyClosesTheOptionsPanel) {
    hintsShownFor(3);
    HomeScene* h = enterHub();
    press(kOptionsButton);
    EXPECT_EQ(h->PopupState(), kOptionsOpen);
    EXPECT_TRUE(ui().IsOptionsOpen());
    // The panel belongs to the shared interface and the popup state to the hub, so both are
    // checked after each way of closing; a state left behind would make the hub believe a popup is
    // still up.
    back();
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_FALSE(ui().IsOptionsOpen());
    press(kOptionsButton);
    tapNode(ui().OptionsButtonSprite(CommonInterface::kOptionsClose));
    EXPECT_FALSE(ui().IsOptionsOpen());
    EXPECT_EQ(h->PopupState(), kNoPopup);
}

// Every building leads to its scene: the hub is left and the scene announces itself.
TEST_F(HubTest, EveryButtonEntersItsScene) {
    for (int id : {kEquipmentButton, kCollectionsButton, kShopButton, kPubButton, kDuelButton,
                   kWeaponForgeButton, kArmourForgeButton, kHelmetForgeButton}) {
        SCOPED_TRACE(id);
        const HubDestination* destination = FindHubDestination(id);
        ASSERT_NE(destination, nullptr);
        // Checked before the press, so a destination without a registered screen stops the test
        // here with its button id.
        ASSERT_TRUE(IsScreenRegistered(destination->screen));
        hintsShownFor(50);
        // The pub opens on the first loss and the duels come after the pub, so wins alone would
        // leave both of those buttons shut.
        data().TutoLoseSave(1);
        HomeScene* h = enterHub();
        if (id == kPubButton) {
            // The duel sign hangs over the pub's upper half; a player taps the door.
            const engine::Rect pub = h->Button(kPubButton)->boundingBox();
            // The same wait that tapNode makes, needed here because this tap goes to a chosen
            // point and not to a node's centre.
            ticks(30);
            tap({pub.minX() + pub.size.width / 2, pub.minY() + 10});
            ticks(2);
        } else {
            press(id);
        }
        ticks(60);
        EXPECT_TRUE(logged(destination->name)) << destination->name;
        EXPECT_TRUE(logged("~HomeScene"));
        EXPECT_EQ(hub(), nullptr) << "the hub was left";
        // Each round logs ~HomeScene, so without clearing, the line from one button would satisfy
        // the check for the next.
        engine::EventLog::instance().clear();
    }
}

TEST_F(HubTest, TheUseAPButtonOffersAPotionOrTheShop) {
    hintsShownFor(10);
    data().APtotalSave(100);
    data().APpresentSave(40);
    // The potion count picks the question: none leads to the shop prompt, one or more to the offer
    // to drink.
    data().CSave(0);
    HomeScene* h = enterHub();
    press(kUseAPButton);
    EXPECT_EQ(h->PopupState(), kShopForAPAsked) << "no potion: go to the shop?";
    EXPECT_EQ(ui().PopupYNKind(), 8);
    back();

    // Changed while the hub runs; the next press goes by the new count without the hub being
    // rebuilt.
    data().CSave(2);
    press(kUseAPButton);
    EXPECT_EQ(h->PopupState(), kUsePotionAsked);
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(data().CLoad(), 1);
    // One potion fills AP from 40 to the cap of 100, and the recovery label disappears because
    // nothing is left to recover.
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(ui().APLabel()->text(), "100/100");
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);

    // At the cap the potion is still spent.
    press(kUseAPButton);
    tapNode(ui().PopupYesButton());
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APpresentLoad(), 100);
}

TEST_F(HubTest, TheUseAPButtonNeedsTenWins) {
    // All hints are marked read, so the button stays dead for want of the tenth win and not
    // because of a pending popup.
    hintsShownFor(9);
    HomeScene* h = enterHub();
    press(kUseAPButton);
    EXPECT_EQ(h->PopupState(), kNoPopup);
}

TEST_F(HubTest, TheScanButtonCallsTheCameraWithTheTierOfTheWins) {
    for (int wins : {10, 120}) {
        hintsShownFor(wins);
        HomeScene* h = enterHub();
        // A leftover number that the press has to wipe, so that an old scan cannot be taken for a
        // new answer.
        barcodenum = 77;
        press(kScanButton);
        // 10 wins give tier 0 and 120 give tier 1; the step is at 50.
        EXPECT_EQ(isLevelBarcode, wins > 49 ? 1 : 0);
        EXPECT_EQ(barcodenum, 0);
        EXPECT_EQ(h->PopupState(), kNoPopup);
        // Drops this hub before the next is built. The recording host keeps its calls, so the
        // total after both rounds is 2.
        engine::Director::instance().reset();
    }
    EXPECT_EQ(hostCalls("TakeCamera"), 2u);
}

TEST_F(HubTest, NegativeAPStopsTheScan) {
    hintsShownFor(10);
    data().APtotalSave(100);
    // A scan costs no AP, yet a debt still bars it. The one potion in stock makes the hub offer
    // that instead of the shop.
    data().APpresentSave(-3);
    data().CSave(1);
    HomeScene* h = enterHub();
    press(kScanButton);
    EXPECT_EQ(hostCalls("TakeCamera"), 0u);
    EXPECT_EQ(h->PopupState(), kUsePotionAsked);
}

TEST_F(HubTest, MusicStartsOnAQuietEntryAndFadesOutOfTheBattle) {
    hintsShownFor(3);
    b_BattletoHome = 0;
    enterHub();
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Music, "play bgm1.mp3"));
    engine::Director::instance().reset();
    // The first entry's play line must go, or the check that the music has not started yet would
    // find it.
    engine::EventLog::instance().clear();

    b_BattletoHome = 1;
    // A known full volume beforehand, so the last check can tell that the fade put it back.
    engine::audio::setBackgroundMusicVolume(1.0f);
    // Two ticks fall inside the fade, before the hub's music starts; the 60 that follow carry past
    // its end, when the flag is cleared too.
    enterHub(2);
    EXPECT_FALSE(engine::EventLog::instance().contains(engine::EventKind::Music, "play bgm1.mp3"));
    ticks(60);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Music, "play bgm1.mp3"));
    EXPECT_EQ(b_BattletoHome, 0);
    EXPECT_FLOAT_EQ(engine::audio::backgroundMusicVolume(), 1.0f);
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

TEST_F(HubTest, APictureHandedInScansLikeTheScanButtonWhenTheHubCanScan) {
    hintsShownFor(60);
    HomeScene* h = enterHub();
    host::OfferScanPicture("/tmp/shelf.png");
    // No button is touched: the hub picks the offer up in its own ticks.
    ticks(3);
    EXPECT_EQ(hostCalls("TakeCamera"), 1u);
    EXPECT_EQ(isLevelBarcode, 1) << "the tier of the wins, as a press of the button";
    EXPECT_FALSE(host::ScanPictureOffered()) << "the recording host has no use for it: gone";

    // With a popup open it is dropped, and no later scan sees it.
    press(kOptionsButton);
    host::OfferScanPicture("/tmp/shelf.png");
    ticks(3);
    // Still the single call from the first picture, so the second was discarded and not queued
    // until the panel closes.
    EXPECT_EQ(hostCalls("TakeCamera"), 1u);
    EXPECT_FALSE(host::ScanPictureOffered());
    EXPECT_EQ(h->PopupState(), kOptionsOpen);
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

TEST_F(HubTest, ATouchTakenAwayPressesNothing) {
    hintsShownFor(3);
    HomeScene* h = enterHub();
    engine::Sprite* dungeon = h->Button(kRandomDungeonButton);
    down(centreOf(dungeon));
    // The fixture has no helper for a cancelled touch, so the point is turned upside down with
    // view() here, as down() and up() do.
    engine::Director::instance().queueTouch(engine::TouchPhase::Cancelled, view(centreOf(dungeon)));
    // Enough ticks for the cancel to arrive and for the button to shrink back to its normal size.
    ticks(15);
    EXPECT_EQ(h->PopupState(), kNoPopup);
    EXPECT_NEAR(dungeon->scale(), 1.0f, 1e-5);
}

TEST_F(HubTest, ACameraAnswerWaitsWhileAPopupIsOpen) {
    hintsShownFor(3);
    HomeScene* h = enterHub();
    press(kOptionsButton);
    // The answer raises CameraTakeState to 1. The hub leaves it there as long as the panel is
    // open, and takes it and sets it back to 0 once the panel has closed.
    HostScan(12345);
    ticks(5);
    EXPECT_EQ(h->PopupState(), kOptionsOpen);
    EXPECT_EQ(CameraTakeState.load(), 1) << "still pending";
    back();
    ticks(1);
    EXPECT_EQ(h->PopupState(), kBattlePopupOpen);
    EXPECT_EQ(CameraTakeState.load(), 0);
}

}  // namespace
}  // namespace hubtest
