// What touching a fairy gives: fairy 0 offers to share the game for a potion, fairy 1 gives
// 10 AP at once.

#include "platform/host/host_bridge.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "ui/button_sound.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"

namespace {

constexpr int kFairyAPKind = 17;

}  // namespace

// Returns true when the touch was spent on a fairy. A negative index means that none was hit, and
// nothing changes.
bool HomeScene::fairyTouched(engine::Vec2 point) {
    const int f = fairies_.FairyAt(point);
    if (f < 0) return false;
    PlayButtonSound();
    fairies_.Caught(f);
    if (f == 0) {
        ui_->CreateFairyPopupYN(1);
        popupState_ = kFairyOfferOpen;
    } else {
        // The points are saved before the popup opens, so the popup only reports them and closing
        // it pays nothing.
        data_->APpresentSave(data_->APpresentLoad() + kFairyAPGift);
        ui_->RefreshAP();
        ui_->CreatePopupYN(kFairyAPKind);
        popupState_ = kFairyAPShown;
    }
    return true;
}

// Passing 0 closes the fairy popup. Either answer returns the hub to no popup; only Yes goes on to
// the share call, and the potion is added straight after it.
void HomeScene::fairyPopupReleased(int id) {
    if (ui_->IsFairyPopupOpen()) ui_->CreateFairyPopupYN(0);
    popupState_ = kNoPopup;
    if (id != kPopupYes) return;
    host::bridge().callVoid(host::kActivityClass, "CallSNS", "(I)V", {DeviceWH::WhatLang()});
    data_->CSave(data_->CLoad() + 1);
    ui_->RefreshPotions();
}
