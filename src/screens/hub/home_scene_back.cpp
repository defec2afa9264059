// The back key closes whatever is open; on the bare village it asks whether to quit.

#include "screens/hub/fairy_gifts.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "ui/common_interface.h"

namespace {

constexpr int kExitKind = 6;

}  // namespace

void HomeScene::onBackKey() {
    if (leaving_) return;
    // A button held down belongs to what the key is about to close.
    press_.drop();
    switch (popupState_) {
        case kNoPopup:
            ui_->CreatePopupYN(kExitKind);
            popupState_ = kExitAsked;
            break;
        case kOptionsOpen:
            options_.Close();
            popupState_ = kNoPopup;
            break;
        case kBattlePopupOpen:
            // Not while the popup is still opening: its animation owns the pieces until then.
            if (isTouchEnabled()) abandonBattlePopup();
            break;
        case kRandomDungeonAsked:
        case kMessageOK:
        case kUsePotionAsked:
        case kShopForAPAsked:
        case kLevelUpShown:
        case kFairyAPShown:
        case kShopForGoldAsked:
        case kExitAsked:
            closeYesNo();
            break;
        case kReviewAsked:
            scheduleTick();
            closeYesNo();
            showNextQueuedPopup();
            showLevelUpIfPending();
            break;
        case kWeaponForgePopup:
        case kArmourForgePopup:
        case kHelmetForgePopup:
            forges_.Popup().Close();
            popupState_ = kNoPopup;
            break;
        case kDailyCheckOpen:
            closeDailyPopup();
            break;
        case kFairyOfferOpen:
            AnswerFairyOffer(false);
            popupState_ = kNoPopup;
            break;
        default:
            if (IsTutorialState(popupState_)) TutorialEffect(popupState_);
            break;
    }
}
