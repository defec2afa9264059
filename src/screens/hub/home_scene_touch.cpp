// Touches on the hub. A touch that begins on a button presses it (click, 1.1 × scale); the
// button acts only if the touch also ends on it. Which buttons are live depends on the open
// popup.

#include <optional>

#include "actors/monster_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/host/host_bridge.h"
#include "platform/host/scan_picture.h"
#include "screens/hub/fairy_gifts.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_action_points.h"
#include "screens/hub/hub_camera.h"
#include "screens/hub/hub_destinations.h"
#include "screens/hub/hub_popup_states.h"
#include "screens/hub/tutorial_unlocks.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/button_sound.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"

namespace {

constexpr int kRandomDungeonKind = 5;
constexpr int kUsePotionKind = 7;
constexpr int kNoAPKind = 8;
// The comparison is strict, so the button comes alive at the tenth win.
constexpr int kUseAPMinWins = 9;

// The order a touch tests the hub's buttons in.
constexpr int kTouchOrder[] = {kScanButton,        kCampaignButton,    kRandomDungeonButton,
                               kCollectionsButton, kShopButton,        kEquipmentButton,
                               kHelmetForgeButton, kArmourForgeButton, kWeaponForgeButton,
                               kUseAPButton,       kOptionsButton,     kDuelButton,
                               kPubButton};

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void HomeScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    // Forgets a press that never got its end, so that a stale button cannot act when this touch is
    // released.
    press_.clear();
    options_.Unpress();
    // An open popup takes the whole touch; fairies and hub buttons beneath it cannot be reached.
    if (popupState_ != kNoPopup) {
        touchBeganInPopup(point);
        return;
    }
    // Fairies are tested before the buttons, so one flying over a button wins. It reacts as the
    // touch begins, without waiting for the release.
    if (fairyTouched(point)) return;
    int id = 0;
    if (engine::Sprite* s = hubButtonAt(point, id)) press_.press(id, s);
}

// Returns the first live button under the point, so where buttons overlap kTouchOrder decides.
// pressed is written only on a hit; a miss returns null and leaves it alone.
engine::Sprite* HomeScene::hubButtonAt(engine::Vec2 point, int& pressed) {
    const int wins = data_->TutoWinLoad();
    for (int id : kTouchOrder) {
        engine::Sprite* s = Button(id);
        if (s == nullptr) continue;
        bool live = s->opacity() == 255;
        // Overrides the opacity test: this button goes by the number of wins alone, and the
        // options button below is live regardless.
        if (id == kUseAPButton) live = wins > kUseAPMinWins;
        if (id == kOptionsButton) live = true;
        // The backdrop is tested as well as the state, because abandonBattlePopup resets
        // popupState_ before it closes the popup. These three buttons stay dead for as long as the
        // backdrop exists.
        if ((id == kScanButton || id == kCampaignButton || id == kRandomDungeonButton) &&
            battlePopup_.Backdrop() != nullptr)
            live = false;
        if (live && HitsButton(s, point)) {
            pressed = id;
            return s;
        }
    }
    return nullptr;
}

// Passes the touch to whatever popupState_ says is open. In the branches that look up an id, 0
// means nothing was hit: press_ then stays empty and the release does nothing.
void HomeScene::touchBeganInPopup(engine::Vec2 point) {
    const int state = popupState_;
    if (state == kOptionsOpen) {
        options_.TouchBegan(point);
        return;
    }
    if (state == kBattlePopupOpen) {
        battlePopup_.TouchBegan(point, press_);
        return;
    }
    if (IsYesNoState(state)) {
        const int id = ui_->PopupYNButtonAt(point);
        if (id != 0)
            press_.press(id, id == kPopupYes ? ui_->PopupYesButton() : ui_->PopupNoButton());
        return;
    }
    // ForgeSlotOfPopupState gives 0 for a state that belongs to no forge popup.
    if (ForgeSlotOfPopupState(state) != 0) {
        const int id = forges_.Popup().ButtonAt(point);
        if (id != 0) press_.press(id, forges_.Popup().ButtonSprite(id));
        return;
    }
    if (state == kDailyCheckOpen) {
        // The id is only a placeholder here: popupReleased closes the daily popup whichever id it
        // gets.
        if (HitsButton(daily_.pieces().ok, point)) press_.press(kPopupNo, daily_.pieces().ok);
        return;
    }
    if (state == kFairyOfferOpen) {
        const int id = ui_->FairyButtonAt(point);
        if (id != 0)
            press_.press(id, id == kPopupYes ? ui_->FairyYesButton() : ui_->FairyNoButton());
        return;
    }
    if (IsTutorialState(state) && ui_->TutorialOKAt(point))
        press_.press(kPopupYes, ui_->TutorialOKButton());
}

// --- touch ended -----------------------------------------------------------------------------

void HomeScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    // The options popup tracks its own presses, so its touches end here and never reach press_.
    if (popupState_ == kOptionsOpen) {
        if (options_.TouchEnded(point)) popupState_ = kNoPopup;
        return;
    }
    engine::Sprite* sprite = press_.sprite();  // the battle popup tells its two arrows apart by it
    const std::optional<int> id = press_.release(point);
    if (!id) return;
    // The state at release chooses the handler, not the one at touch began. onBackKey therefore
    // drops the press before it closes anything, or a popup button's id could be read as a hub
    // button's.
    if (popupState_ == kNoPopup)
        buttonReleased(*id);
    else if (popupState_ == kBattlePopupOpen)
        battlePopupReleased(*id, sprite);
    else
        popupReleased(*id);
}

// Lets go of the pressed button without running its action.
void HomeScene::onTouchCancelled(const engine::Touch&) {
    press_.cancel();
    options_.TouchCancelled(popupState_ == kOptionsOpen);
}

bool HomeScene::fairyTouched(engine::Vec2 point) {
    const int f = fairies_.FairyAt(point);
    if (f < 0) return false;
    PlayButtonSound();
    fairies_.Caught(f);
    // The gift opens its own popup, and the state it returns routes the touches that follow.
    popupState_ = OpenFairyGift(f);
    return true;
}

void HomeScene::buttonReleased(int id) {
    switch (id) {
        case kScanButton:
            startScan();
            break;
        case kCampaignButton:
            startCampaign();
            break;
        case kRandomDungeonButton:
            // Marks the coming battle as not a campaign one; CreateBattlePopup, which otherwise
            // sets this, is not used on this path.
            b_isChapter = 0;
            ui_->CreatePopupYN(kRandomDungeonKind);
            popupState_ = kRandomDungeonAsked;
            break;
        case kHelmetForgeButton:
        case kArmourForgeButton:
        case kWeaponForgeButton:
            followForgeStep(ForgeSlotOfButton(id), forges_.ButtonReleased(ForgeSlotOfButton(id)));
            break;
        case kUseAPButton:
            apShortagePrompt();
            break;
        case kOptionsButton:
            options_.Open();
            popupState_ = kOptionsOpen;
            break;
        case kEquipmentButton:
        case kCollectionsButton:
        case kShopButton:
        case kPubButton:
        case kDuelButton:
            leaveFor(id);
            break;
        default:
            break;
    }
}

void HomeScene::popupReleased(int id) {
    // Copied because the handlers below change popupState_.
    const int state = popupState_;
    if (IsYesNoState(state))
        yesNoReleased(id);
    else if (ForgeSlotOfPopupState(state) != 0)
        followForgeStep(ForgeSlotOfPopupState(state), forges_.PopupReleased(state, id));
    else if (state == kDailyCheckOpen)
        closeDailyPopup();
    else if (state == kFairyOfferOpen)
        fairyOfferReleased(id);
    else if (IsTutorialState(state))
        TutorialEffect(state);
}

void HomeScene::fairyOfferReleased(int id) {
    AnswerFairyOffer(id == kPopupYes);
    popupState_ = kNoPopup;
}

void HomeScene::yesNoReleased(int id) {
    const bool yes = id == kPopupYes;
    switch (popupState_) {
        case kRandomDungeonAsked:
            // The points are checked when the player accepts, not when the question opens, so the
            // dungeon button can be pressed with too few. Accepting then swaps this question for
            // the shortage prompt.
            if (!yes)
                closeYesNo();
            else if (data_->APpresentLoad() < kRandomDungeonAP)
                apShortagePrompt();
            else
                randomDungeonAccepted();
            break;
        case kUsePotionAsked:
            if (yes)
                useAPPotion();
            else
                closeYesNo();
            break;
        case kShopForAPAsked:
            if (yes)
                goToShop(1);
            else
                closeYesNo();
            break;
        case kShopForGoldAsked:
            if (yes)
                goToShop(2);
            else
                closeYesNo();
            break;
        case kExitAsked:
            closeYesNo();
            if (yes) engine::Director::instance().end();
            break;
        case kReviewAsked:
            // onBackKey repeats these steps for a refusal, so a change here belongs there too.
            // closeYesNo must come before the queue, because it clears the state that the next
            // popup sets.
            scheduleTick();
            closeYesNo();
            if (yes) ReviewOpen();
            showNextQueuedPopup();
            showLevelUpIfPending();
            break;
        default:
            closeYesNo();
            break;  // the one-button messages
    }
}

void HomeScene::followForgeStep(int slot, ForgeStep step) {
    // Leaving the hub needs no popup state; otherwise the step says which state the forge's popup
    // or message has put the hub in.
    if (step.leave)
        leaveFor(ForgeButtonOfSlot(slot));
    else
        popupState_ = step.popupState;
}

void HomeScene::closeYesNo() {
    // Kind 0 closes the popup. The test allows for a state that was set without a popup being
    // created alongside it, as takeCameraAnswer does for an unreadable picture.
    if (ui_->IsPopupYNOpen()) ui_->CreatePopupYN(0);
    popupState_ = kNoPopup;
}

// --- what the buttons start -------------------------------------------------------------------

void HomeScene::startScan() {
    // A scan takes no points here, so a balance of exactly 0 still passes; only a negative one is
    // refused.
    if (data_->APpresentLoad() < 0) {
        apShortagePrompt();
        return;
    }
    isLevelBarcode = ScanTier(data_->TutoWinLoad());
    // Reset before the camera opens, so that the number from an earlier scan or dungeon is not
    // carried over.
    barcodenum = 0;
    OpenCamera(*this);
}

void HomeScene::startCampaign() {
    const int ap = data_->APpresentLoad();
    if (ap < kCampaignAP) {
        apShortagePrompt();
        return;
    }
    // The cost is taken when the popup opens, before the battle is confirmed. With exactly
    // kCampaignAP the player goes to 0. m_ReturnAP holds the amount that abandonBattlePopup pays
    // back, and the pending refund records it in the saved data as well.
    data_->APpresentSave(ap - kCampaignAP);
    m_ReturnAP = kCampaignAP;
    data_->PendingRefundSave(kCampaignAP);
    ui_->RefreshAP();
    CreateBattlePopup(2);
}

// Expects the caller to have checked the balance, since the cost is subtracted without another
// test. m_ReturnAP is zeroed so that no refund from an earlier campaign popup is left over.
void HomeScene::randomDungeonAccepted() {
    m_ReturnAP = 0;
    setTouchEnabled(false);
    data_->DeTSave(engine::WallClock::instance().now());
    data_->APpresentSave(data_->APpresentLoad() - kRandomDungeonAP);
    ui_->RefreshAP();
    // The number is chosen first because BarcodeArray works from it, as it would from a scanned
    // one; the level is fixed at 3 instead of coming from ScanTier.
    barcodenum = RandomDungeonNumber();
    isLevelBarcode = 3;
    monsters_->BarcodeArray(barcodenum);
    closeYesNo();
    ui_->DeleteInfoBar();
    enterBattle();
}

void HomeScene::apShortagePrompt() {
    // This can be reached from inside the random dungeon question, which has to close before
    // another popup of the same sort is created.
    if (ui_->IsPopupYNOpen()) ui_->CreatePopupYN(0);
    // Without a potion the prompt leads to the shop; with one or more it offers to drink one. The
    // state set here is what gives Yes its meaning in yesNoReleased.
    if (data_->CLoad() < 1) {
        ui_->CreatePopupYN(kNoAPKind);
        popupState_ = kShopForAPAsked;
    } else {
        ui_->CreatePopupYN(kUsePotionKind);
        popupState_ = kUsePotionAsked;
    }
}

void HomeScene::useAPPotion() {
    closeYesNo();
    DrinkAPPotion(*ui_);  // the potion is spent even when AP was already full
}

void HomeScene::goToShop(int tab) {
    // The tab is stored before leaving, so that it is already set when the hub goes to the shop: 1
    // when action points are short, 2 when gold is.
    m_ShopKindState = tab;
    closeYesNo();
    leaveFor(kShopButton);
}
