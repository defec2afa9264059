// The hub's per-frame tick: the recovery clock, fairies, the duel info, the fade from the
// battle's music, the forge countdowns, the keepers' and walkers' frames, the tutorial arrow
// and whatever the host's camera has answered.

#include <cstdlib>

#include "actors/monster_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/host/scan_picture.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/my_duel_info.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_loading.h"

namespace {

constexpr int kUnreadableKind = 14;

}  // namespace

void HomeScene::APCheck() {
    ui_->APRecoveryCheck();
    fairies_.Fly();
    TakeOverMyDuelInfo();
    ++frameCount_;
    fadeBattleMusic();
    if (returnPlayer2 != 0) {
        returnPlayer2 = 0;
        forgeTimers_.RefreshOnReturn();
    }
    ++tickCount_;
    tickForges();
    animateKeepers();
    tutorial_.Bob();
    walkers_.Walk(frameCount_, tickCount_);
    takeDroppedPicture();
    takeCameraAnswer();
}

void HomeScene::fadeBattleMusic() {
    if (b_BattletoHome == 0 || tickCount_ % 5 != 0 || data_->MusicStateLoad() != 0) return;
    const float volume = engine::audio::backgroundMusicVolume() - 0.1f;
    engine::audio::setBackgroundMusicVolume(volume);
    if (volume > 0.1f) return;
    engine::audio::stopBackgroundMusic();
    engine::audio::playBackgroundMusic("bgm1.mp3", true);
    engine::audio::setBackgroundMusicVolume(1.0f);
    b_BattletoHome = 0;
}

void HomeScene::animateKeepers() {
    const int frame = (frameCount_ / 6) % ImageLoading::kKeeperFrames;
    const struct {
        HubKeeper keeper;
        ImageLoading::OutdoorKeeper frames;
    } kIndoor[] = {{kShopKeeper, ImageLoading::kKeeperShop},
                   {kPubKeeper, ImageLoading::kKeeperPub},
                   {kCollectionsKeeper, ImageLoading::kKeeperCollections}};
    for (const auto& k : kIndoor) {
        const engine::TexturePtr& tex = images_->npcOutTex[k.frames][frame];
        if (keepers_[k.keeper] != nullptr && tex) keepers_[k.keeper]->setTexture(tex);
    }
}

void HomeScene::takeDroppedPicture() {
    if (!host::ScanPictureOffered()) return;
    engine::Sprite* scan = buttons_[kScanButton];
    const bool canScan = popupState_ == kNoPopup && isTouchEnabled() &&
                         battlePopup_.Backdrop() == nullptr && scan != nullptr &&
                         scan->opacity() == 255;
    if (canScan && data_->APpresentLoad() >= 0)
        startScan();  // the scan reads the picture
    else
        host::WithdrawScanPicture();
}

void HomeScene::restoreGraphics() {
    engine::TextureCache::instance().reloadAll();
    engine::postNotification("event_come_to_foreground");
    images_->NPCOutTexDelete();
    images_->NPCOutTexLoad();
    images_->CommonInterfaceTexLoad(0);
    images_->CommonInterfaceTexLoad(1);
}

void HomeScene::takeCameraAnswer() {
    const int state = CameraTakeState.load();
    // An answer that needs a popup of its own waits until the open one is closed.
    if ((state == 1 || state == 2) && popupState_ != kNoPopup) return;
    switch (state) {
        case 1:
            engine::log("CameraTakeState == 1");
            restoreGraphics();
            CameraTakeState = 0;
            monsters_->BarcodeArray(barcodenum);
            CreateBattlePopup(1);
            isCameraTake = 1;
            m_ReturnAP = 0;
            data_->APpresentSave(data_->APpresentLoad());
            ui_->RefreshAP();
            break;
        case 2:
            engine::log("CameraTakeState == 2");
            CameraTakeState = 0;
            if (ui_->IsPopupYNOpen()) ui_->CreatePopupYN(0);
            ui_->CreatePopupYN(kUnreadableKind);
            popupState_ = kMessageOK;
            images_->NPCOutTexDelete();
            images_->NPCOutTexLoad();
            images_->CommonInterfaceTexLoad(0);
            images_->CommonInterfaceTexLoad(1);
            break;
        case 3:
            CameraTakeState = 0;
            restoreGraphics();
            break;
        default:
            break;
    }
}

// --- the daily check-in ------------------------------------------------------------------------

void HomeScene::DailyCheck() {
    if (!daily_.OpenIfDue(this)) {
        popupState_ = kNoPopup;
        scheduleTick();
        return;
    }
    popupState_ = kDailyCheckOpen;
}

void HomeScene::closeDailyPopup() {
    daily_.Close();
    popupState_ = kNoPopup;
    scheduleTick();
    showNextQueuedPopup();
    showLevelUpIfPending();
}
