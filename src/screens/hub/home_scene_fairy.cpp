// The two fairies over the hub: when they are due, how they fly, and what touching them gives.

#include <cstdlib>

#include "platform/engine/audio.h"
#include "platform/host/host_bridge.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "ui/button_sound.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr int kFairyZ = 3;
constexpr int kFairyAPKind = 17;

}  // namespace

void HomeScene::fairyAppearance() {
    if (data_->FairyTimeCheckLoad(0) == 1) {
        createFairy(0);
        data_->FairyTimeCheckSave(0, kFairyDueAgainMinutes);
    }
    if (data_->FairyTimeCheckLoad(1) == 1 && fairies_[0].sprite == nullptr &&
        fairies_[1].sprite == nullptr) {
        createFairy(1);
        if (fairies_[1].sprite != nullptr) data_->FairyTimeCheckSave(1, kFairyDueAgainMinutes);
    }
}

void HomeScene::createFairy(int f) {
    // The draws are taken in a fixed order so a seeded game always flies the same way.
    const long drawX = lrand48();
    const long drawY = lrand48();
    const long drawPhase = lrand48();
    Fairy fairy = LaunchFairy(f, drawX, drawY, drawPhase);
    fairy.sprite = ImageDraw(this, "fairy1.png", {0.5f, 0.5f}, 255, fairy.position, kFairyZ);
    if (fairy.sprite == nullptr) return;
    fairy.sprite->setFlipX(fairy.step > 0);
    fairies_[f] = fairy;
}

void HomeScene::moveFairy(int f) {
    Fairy& fairy = fairies_[f];
    if (fairy.sprite == nullptr) return;
    const engine::Vec2 wh = DeviceWH::WH();
    const bool flying = FlyFairy(fairy, f, wh.x, wh.y);
    const engine::TexturePtr& frame =
        images_->fairyTex[(fairy.counter / 3) % ImageLoading::kFairyFrames];
    if (frame) fairy.sprite->setTexture(frame);
    fairy.sprite->setPosition(fairy.position);
    fairy.sprite->setFlipX(fairy.step > 0);
    if (!flying) removeFairy(f, f == 0 ? kFairyDueAgainMinutes : kSecondFairyDueAgainMinutes);
}

void HomeScene::removeFairy(int f, int dueMinutes) {
    Fairy& fairy = fairies_[f];
    if (fairy.sprite != nullptr) fairy.sprite->removeFromParent();
    fairy = Fairy{};
    data_->FairyTimeCheckSave(f, dueMinutes);
}

bool HomeScene::fairyTouched(engine::Vec2 point) {
    for (int f = 0; f < 2; ++f) {
        const Fairy& fairy = fairies_[f];
        if (fairy.sprite == nullptr || !FairyTouchRect(fairy).contains(point)) continue;
        PlayButtonSound();
        removeFairy(f, f == 0 ? kTouchedFairyDueAgainMinutes : kFairyDueAgainMinutes);
        if (f == 0) {
            ui_->CreateFairyPopupYN(1);
            popupState_ = kFairyOfferOpen;
        } else {
            data_->APpresentSave(data_->APpresentLoad() + kFairyAPGift);
            ui_->RefreshAP();
            ui_->CreatePopupYN(kFairyAPKind);
            popupState_ = kFairyAPShown;
        }
        return true;
    }
    return false;
}

void HomeScene::fairyPopupReleased(int id) {
    if (ui_->IsFairyPopupOpen()) ui_->CreateFairyPopupYN(0);
    popupState_ = kNoPopup;
    if (id != kPopupYes) return;
    host::bridge().callVoid(host::kActivityClass, "CallSNS", "(I)V", {DeviceWH::WhatLang()});
    data_->CSave(data_->CLoad() + 1);
    ui_->RefreshPotions();
}
