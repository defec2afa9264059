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

constexpr int kTimerZ = 1;
constexpr int kAllSlotsFullKind = 4;
constexpr int kNotEnoughPotionsKind = 9;
constexpr int kNotEnoughGoldKind = 10;

std::string Countdown(int seconds) {
    return NumberedText("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool Visible(const engine::Sprite* button) {
    return button != nullptr && button->opacity() == 255;
}

}  // namespace

void HomeScene::placeForgeTimers() {
    const int64_t now = engine::WallClock::instance().now();
    for (int slot = 1; slot <= 3; ++slot) {
        ForgeClock& t = forgeTimers_[slot - 1];
        const engine::Vec2 b = FindHubButton(ForgeButtonOfSlot(slot))->position;
        const engine::Vec2 at{b.x, b.y + 100};
        const ForgeJob& job = itemstr_info[slot - 1];
        if (job.result_enhance != 0 && now - job.start < job.duration) {
            t.remaining = int(job.duration + job.start - now);
            t.sprite = ImageDraw(this, "timer.png", {0.5f, 0.5f}, 255, at, kTimerZ);
            t.label = ImageFont::Create(this, Countdown(t.remaining), kFontList[kLangEnglish],
                                        {0.5f, 0.5f}, 255, {at.x, at.y + 3}, 0.5f, kTimerZ);
        } else if (job.result_enhance != 0) {
            t.remaining = 0;
            t.sprite = ImageDraw(this, "timerfinished.png", {0.5f, 0.5f}, 255, at, kTimerZ);
        } else {
            t.remaining = 0;
            t.sprite = ImageDraw(this, "timer.png", {0.5f, 0.5f}, 0, at, kTimerZ);
            t.label = ImageFont::Create(this, "", kFontList[kLangEnglish], {0.5f, 0.5f}, 255,
                                        {at.x, at.y + 3}, 0.5f, kTimerZ);
            refreshForgeBadge(slot);
        }
    }
}

void HomeScene::refreshForgeBadge(int slot) {
    items_->Total_ItemCount(slot);
    engine::Sprite* button = buttons_[ForgeButtonOfSlot(slot)];
    const HubBadge badge = ForgeBadgeOfSlot(slot);
    if (items_->forgeable_total != 0 && Visible(button) && !ForgeHasJob(slot))
        placeBadge(badge, {button->positionX() - 37, button->positionY() + 105});
    else
        removeBadge(badge);
}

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
    ForgeClock& t = forgeTimers_[slot - 1];
    if (t.sprite != nullptr) t.sprite->setOpacity(0);
    if (t.label != nullptr) t.label->setText("");
    t.remaining = 0;
    refreshForgeBadge(slot);
}

void HomeScene::forgePopupReleased(int button) {
    const int slot = ForgeSlotOfPopupState(popupState_);
    if (button == kPopupNo) {
        forgePopup_.Close();
        popupState_ = kNoPopup;
        return;
    }
    if (button != kPopupYes && button != kForgeGoldButton) return;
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
        case ForgeDelivery::NoJob:
        case ForgeDelivery::StillRunning:
            break;
    }
}

void HomeScene::afterForgePaid(int slot) {
    ui_->RefreshPotions();
    ui_->RefreshGold();
    ForgeClock& t = forgeTimers_[slot - 1];
    if (t.sprite != nullptr) {
        t.sprite->setOpacity(0);
        if (images_->timerFinishedTex) t.sprite->setTexture(images_->timerFinishedTex);
    }
    if (t.label != nullptr) t.label->setText("");
    t.remaining = 0;
    popupState_ = kNoPopup;
    refreshForgeBadge(slot);
}

void HomeScene::refreshForgeTimersOnReturn() {
    const int64_t now = engine::WallClock::instance().now();
    for (int slot = 1; slot <= 3; ++slot) {
        ForgeClock& t = forgeTimers_[slot - 1];
        if (t.sprite == nullptr) continue;
        const ForgeJob& job = itemstr_info[slot - 1];
        if (job.result_enhance == 0) continue;
        t.remaining = int(job.start + job.duration - now);
        if (t.remaining < 1) {
            t.remaining = 0;
            if (images_->timerFinishedTex) t.sprite->setTexture(images_->timerFinishedTex);
            if (t.label != nullptr) t.label->setText("");
        }
    }
}

void HomeScene::tickForges() {
    const int frame = (frameCount_ / 6) % ImageLoading::kKeeperFrames;
    const ImageLoading::OutdoorKeeper idle[3] = {
        ImageLoading::kKeeperWeapon, ImageLoading::kKeeperArmor, ImageLoading::kKeeperHelmet};
    const ImageLoading::OutdoorKeeper work[3] = {ImageLoading::kKeeperWeaponWork,
                                                 ImageLoading::kKeeperArmorWork,
                                                 ImageLoading::kKeeperHelmetWork};
    for (int slot = 1; slot <= 3; ++slot) {
        ForgeClock& t = forgeTimers_[slot - 1];
        engine::Sprite* keeper = keepers_[ForgeKeeperOfSlot(slot)];
        const bool running = t.remaining > 0;
        if (running) {
            if (t.sprite != nullptr) t.sprite->setOpacity(255);
            if (tickCount_ % 60 == 0) --t.remaining;
            if (t.label != nullptr) t.label->setText(Countdown(std::max(t.remaining, 0)));
            if (t.remaining < 1) {
                t.remaining = 0;
                if (t.sprite != nullptr && images_->timerFinishedTex)
                    t.sprite->setTexture(images_->timerFinishedTex);
                if (t.label != nullptr) t.label->setText("");
            }
        }
        const engine::TexturePtr& tex =
            images_->npcOutTex[running ? work[slot - 1] : idle[slot - 1]][frame];
        if (keeper != nullptr && tex) keeper->setTexture(tex);
    }
}
