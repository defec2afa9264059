// Forge jobs as the hub shows them: a countdown over each busy forge, a badge over an idle
// forge that has something to forge, collecting a finished job, and the popup that finishes a
// running one early for potions or gold.

#include "screens/hub/hub_forges.h"

#include <algorithm>
#include <cstdint>

#include "content/numbered_text.h"
#include "economy/forge_delivery.h"
#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "screens/hub/hub_badge_signs.h"
#include "screens/hub/hub_buildings.h"
#include "screens/hub/hub_popup_states.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"

namespace {

// Message kinds handed to CreatePopupYN; the popup state returned beside each tells the hub how to
// read the answer.
constexpr int kAllSlotsFullKind = 4;
constexpr int kNotEnoughPotionsKind = 9;
constexpr int kNotEnoughGoldKind = 10;

bool Visible(const engine::Sprite* button) {
    return button != nullptr && button->opacity() == 255;
}

}  // namespace

void HubForges::PlaceTimers() {
    for (int slot = 1; slot <= 3; ++slot)
        if (timers_.Place(hub_, slot)) RefreshBadge(slot);
}

// Works out the badge afresh from the item count, the button and the job, so call it after a
// change to one of these. Place removes an earlier badge first, so repeated calls do not stack
// sprites.
void HubForges::RefreshBadge(int slot) {
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(slot);
    engine::Sprite* button = buildings_.Button(ForgeButtonOfSlot(slot));
    const HubBadge badge = ForgeBadgeOfSlot(slot);
    if (items->forgeable_total != 0 && Visible(button) && !ForgeHasJob(slot))
        badges_.Place(badge, {button->positionX() - 37, button->positionY() + 105});
    else
        badges_.Remove(badge);
}

// An idle forge sends the player to its screen, a running job opens the popup, and a job with no
// time left is collected on the spot.
ForgeStep HubForges::ButtonReleased(int slot) {
    if (!ForgeHasJob(slot)) return {true, kNoPopup};
    if (ForgeRemaining(slot) > 0) {
        popup_.Open(hub_, slot);
        return {false, ForgePopupStateOfSlot(slot)};
    }
    // On failure the clock is not cleared, so a later press can try the collection again.
    if (CollectFinishedForgeJob(slot) != ForgeDelivery::Delivered) {
        CommonInterface::get_instance()->CreatePopupYN(kAllSlotsFullKind);
        return {false, kMessageOK};
    }
    timers_.Clear(slot, false);
    RefreshBadge(slot);
    return {false, kNoPopup};
}

ForgeStep HubForges::PopupReleased(int popupState, int button) {
    // The slot is 0 for a state that belongs to no forge, so call this with the state
    // ButtonReleased returned for the popup.
    const int slot = ForgeSlotOfPopupState(popupState);
    if (button == kPopupNo) {
        popup_.Close();
        return {false, kNoPopup};
    }
    // A release elsewhere keeps the popup open by handing back the same state.
    if (button != kPopupYes && button != kForgeGoldButton) return {false, popupState};
    // Closed before the payment is tried, since the outcome may put a message in its place or
    // reopen it through ButtonReleased.
    popup_.Close();
    CommonInterface* ui = CommonInterface::get_instance();
    const ForgeDelivery result =
        button == kPopupYes ? FinishForgeJobWithPotions(slot) : FinishForgeJobWithGold(slot);
    switch (result) {
        case ForgeDelivery::Delivered:
            afterPaid(slot);
            break;
        case ForgeDelivery::AllSlotsFull:
            ui->CreatePopupYN(kAllSlotsFullKind);
            return {false, kMessageOK};
        // A shortage leads to a question about visiting the shop, with a separate state for
        // potions and for gold, so the two cases cannot be merged.
        case ForgeDelivery::NotEnoughPotions:
            ui->CreatePopupYN(kNotEnoughPotionsKind);
            return {false, kShopForAPAsked};
        case ForgeDelivery::NotEnoughGold:
            ui->CreatePopupYN(kNotEnoughGoldKind);
            return {false, kShopForGoldAsked};
        case ForgeDelivery::NotRunning:
            // The job finished while the question was open: it is collected for free.
            return ButtonReleased(slot);
        case ForgeDelivery::NoJob:
        case ForgeDelivery::StillRunning:
            break;
    }
    return {false, kNoPopup};
}

// Which currency paid is not passed in, so both counters are refreshed. The clock is cleared
// before the badge is worked out, in the same order as for a job collected free.
void HubForges::afterPaid(int slot) {
    CommonInterface* ui = CommonInterface::get_instance();
    ui->RefreshPotions();
    ui->RefreshGold();
    timers_.Clear(slot, true);
    RefreshBadge(slot);
}

void HubForges::Tick(int tickCount, int frameCount) {
    // The result of the clock's tick is the keeper's working flag, so one pass updates the
    // countdown and picks his work or idle frames.
    for (int slot = 1; slot <= 3; ++slot)
        buildings_.AnimateForgeKeeper(slot, timers_.Tick(slot, tickCount), frameCount);
}
