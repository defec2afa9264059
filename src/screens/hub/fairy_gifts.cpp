// What touching a fairy gives: fairy 0 offers to share the game for a potion, fairy 1 gives
// 10 AP at once.

#include "screens/hub/fairy_gifts.h"

#include "platform/host/host_bridge.h"
#include "screens/hub/fairy.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"

namespace {

constexpr int kFairyAPKind = 17;

}  // namespace

// A value other than 0 takes the AP path, so FairyAt()'s -1 must not be passed in.
int OpenFairyGift(int fairy) {
    CommonInterface* ui = CommonInterface::get_instance();
    if (fairy == 0) {
        ui->CreateFairyPopupYN(1);
        return kFairyOfferOpen;
    }
    DataManager* data = DataManager::get_instance();
    data->APpresentSave(data->APpresentLoad() + kFairyAPGift);
    ui->RefreshAP();
    ui->CreatePopupYN(kFairyAPKind);
    return kFairyAPShown;
}

void AnswerFairyOffer(bool yes) {
    CommonInterface* ui = CommonInterface::get_instance();
    // Either answer closes the offer, and the check keeps the closing call from a popup that is no
    // longer open.
    if (ui->IsFairyPopupOpen()) ui->CreateFairyPopupYN(0);
    if (!yes) return;
    DataManager* data = DataManager::get_instance();
    // The language goes over as the one int of the signature. The call brings no result back, so
    // the potion is added as soon as it returns.
    host::bridge().callVoid(host::kActivityClass, "CallSNS", "(I)V", {DeviceWH::WhatLang()});
    data->CSave(data->CLoad() + 1);
    ui->RefreshPotions();
}
