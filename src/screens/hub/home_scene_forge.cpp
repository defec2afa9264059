// Forge jobs as the hub shows them: a countdown over each busy forge, a badge over an idle
// forge that has something to forge, collecting a finished job, and the popup that finishes a
// running one early for potions or gold.

#include <algorithm>
#include <cstdint>

#include "content/numbered_text.h"
#include "economy/forge_delivery.h"
#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"

namespace {

constexpr int kAllSlotsFullKind = 4;
constexpr int kNotEnoughPotionsKind = 9;
constexpr int kNotEnoughGoldKind = 10;

bool Visible(const engine::Sprite* button) {
    return button != nullptr && button->opacity() == 255;
}

}  // namespace

// Slots count from 1 here and in the other forge methods. A slot's badge is refreshed when Place
// returns true for it.
void HomeScene::placeForgeTimers() {
    for (int slot = 1; slot <= 3; ++slot)
        if (forgeTimers_.Place(this, slot)) refreshForgeBadge(slot);
}

void HomeScene::refreshForgeBadge(int slot) {
    // Called for the total that is read from forgeable_total below, so it has to run first and for
    // this same slot.
    items_->Total_ItemCount(slot);
    engine::Sprite* button = buttons_[ForgeButtonOfSlot(slot)];
    const HubBadge badge = ForgeBadgeOfSlot(slot);
    if (items_->forgeable_total != 0 && Visible(button) && !ForgeHasJob(slot))
        placeBadge(badge, {button->positionX() - 37, button->positionY() + 105});
    else
        removeBadge(badge);
}

// One button has three outcomes: with no job it leaves for the forge, with time remaining it opens
// the early-finish popup, and with the time used up it collects the item. If the item cannot be
// delivered, the countdown is left as it is and a message is shown.
void HomeScene::forgeButtonReleased(int slot) {
    if (!ForgeHasJob(slot)) {
        leaveFor(ForgeButtonOfSlot(slot));
        return;
    }
    if (ForgeRemaining(slot) > 0) {
        forgePopup_.Open(this, slot);
        popupState_ = ForgePopupStateOfSlot(slot);
        return;
    }
    if (CollectFinishedForgeJob(slot) != ForgeDelivery::Delivered) {
        ui_->CreatePopupYN(kAllSlotsFullKind);
        popupState_ = kMessageOK;
        return;
    }
    forgeTimers_.Clear(slot, false);
    refreshForgeBadge(slot);
}

void HomeScene::forgePopupReleased(int button) {
    // The popup state is the only record here of which forge was asked about, so the slot is read
    // before the state is cleared below.
    const int slot = ForgeSlotOfPopupState(popupState_);
    if (button == kPopupNo) {
        forgePopup_.Close();
        popupState_ = kNoPopup;
        return;
    }
    if (button != kPopupYes && button != kForgeGoldButton) return;
    // The popup is closed before the payment is tried, so that the result can open its own message
    // and set its own state without being overwritten.
    forgePopup_.Close();
    popupState_ = kNoPopup;
    const ForgeDelivery result =
        button == kPopupYes ? FinishForgeJobWithPotions(slot) : FinishForgeJobWithGold(slot);
    switch (result) {
        case ForgeDelivery::Delivered:
            afterForgePaid(slot);
            break;
        case ForgeDelivery::AllSlotsFull:
            ui_->CreatePopupYN(kAllSlotsFullKind);
            popupState_ = kMessageOK;
            break;
        case ForgeDelivery::NotEnoughPotions:
            ui_->CreatePopupYN(kNotEnoughPotionsKind);
            // The state decides what Yes does next: yesNoReleased sends this one to shop tab 1,
            // and kShopForGoldAsked to tab 2.
            popupState_ = kShopForAPAsked;
            break;
        case ForgeDelivery::NotEnoughGold:
            ui_->CreatePopupYN(kNotEnoughGoldKind);
            popupState_ = kShopForGoldAsked;
            break;
        case ForgeDelivery::NotRunning:
            // The job finished while the question was open: it is collected for free.
            forgeButtonReleased(slot);
            break;
        // The popup is already closed and the state cleared, so nothing else has to change.
        case ForgeDelivery::NoJob:
        case ForgeDelivery::StillRunning:
            break;
    }
}

// Shared by both ways of paying, which is why the potion and gold displays are both redrawn. The
// badge comes last, since it depends on the forge no longer having a job.
void HomeScene::afterForgePaid(int slot) {
    ui_->RefreshPotions();
    ui_->RefreshGold();
    forgeTimers_.Clear(slot, true);
    popupState_ = kNoPopup;
    refreshForgeBadge(slot);
}

void HomeScene::tickForges() {
    // The picture changes every six frames: frameCount_ 0 to 5 gives 0, 6 to 11 gives 1, and so
    // on, wrapping at kKeeperFrames.
    const int frame = (frameCount_ / 6) % ImageLoading::kKeeperFrames;
    // Both tables are in slot order, weapon, armour, helmet, and are read at slot - 1; they must
    // stay in step.
    const ImageLoading::OutdoorKeeper idle[3] = {
        ImageLoading::kKeeperWeapon, ImageLoading::kKeeperArmor, ImageLoading::kKeeperHelmet};
    const ImageLoading::OutdoorKeeper work[3] = {ImageLoading::kKeeperWeaponWork,
                                                 ImageLoading::kKeeperArmorWork,
                                                 ImageLoading::kKeeperHelmetWork};
    for (int slot = 1; slot <= 3; ++slot) {
        engine::Sprite* keeper = keepers_[ForgeKeeperOfSlot(slot)];
        // Tick both advances the countdown and tells whether the job is still running, which picks
        // the working or the idle pictures.
        const bool running = forgeTimers_.Tick(slot, tickCount_);
        const engine::TexturePtr& tex =
            images_->npcOutTex[running ? work[slot - 1] : idle[slot - 1]][frame];
        if (keeper != nullptr && tex) keeper->setTexture(tex);
    }
}
