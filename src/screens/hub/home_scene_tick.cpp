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

constexpr float kArrowStep = 0.3f;
constexpr float kArrowReach = 5;
constexpr float kCatStep = 6;
constexpr float kChickenStep = 3;
constexpr float kWrapMargin = 20;
constexpr int kCatTurnTicks = 150;
constexpr int kChickenTurnTicks = 240;
constexpr int kUnreadableKind = 14;

}  // namespace

void HomeScene::APCheck() {
    ui_->APRecoveryCheck();
    moveFairy(0);
    moveFairy(1);
    TakeOverMyDuelInfo();
    ++frameCount_;
    fadeBattleMusic();
    if (returnPlayer2 != 0) {
        returnPlayer2 = 0;
        refreshForgeTimersOnReturn();
    }
    ++tickCount_;
    tickForges();
    animateKeepers();
    bobTutorialArrow();
    moveWalkers();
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

void HomeScene::bobTutorialArrow() {
    if (tutorialArrow_ == nullptr) return;
    arrowOffset_ += arrowStep_;
    tutorialArrow_->setPositionY(tutorialArrow_->positionY() + arrowStep_);
    if (arrowOffset_ > kArrowReach) arrowStep_ = -kArrowStep;
    if (arrowOffset_ < -kArrowReach) arrowStep_ = kArrowStep;
}

void HomeScene::moveWalkers() {
    const float W = DeviceWH::WH().x;
    const int frame = (frameCount_ / 6) % ImageLoading::kKeeperFrames;
    const engine::TexturePtr* frames[2] = {images_->catTex, images_->chickenTex};
    const float steps[2] = {kCatStep, kChickenStep};
    const int turns[2] = {kCatTurnTicks, kChickenTurnTicks};
    for (int i = 0; i < 2; ++i) {
        Walker& w = walkers_[i];
        if (w.sprite == nullptr) continue;
        if (frames[i][frame]) w.sprite->setTexture(frames[i][frame]);
        if (tickCount_ % 5 == 0) {
            float x = w.sprite->positionX() + (w.direction == 1 ? steps[i] : -steps[i]);
            const bool wrapped = x > W + kWrapMargin || x < -kWrapMargin;
            if (x > W + kWrapMargin)
                x = -kWrapMargin;
            else if (x < -kWrapMargin)
                x = W + kWrapMargin;
            w.sprite->setPositionX(x);
            if (wrapped)
                w.sprite->setPositionY(w.sprite->positionY() == kLowerRow ? kUpperRow : kLowerRow);
        }
        if (tickCount_ % turns[i] == 0) {
            // An odd draw walks left as drawn, an even one right, mirrored.
            w.direction = lrand48() % 2 == 1 ? 0 : 1;
            w.sprite->setFlipX(w.direction == 1);
        }
    }
}

void HomeScene::takeDroppedPicture() {
    if (!host::ScanPictureOffered()) return;
    engine::Sprite* scan = buttons_[kScanButton];
    const bool canScan = popupState_ == kNoPopup && isTouchEnabled() &&
                         battleBackdrop_ == nullptr && scan != nullptr && scan->opacity() == 255;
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
