// The hub's per-frame tick: the recovery clock, fairies, the duel info, the fade from the
// battle's music, the forge countdowns, the keepers' and walkers' frames, the tutorial arrow
// and whatever the host's camera has answered.

#include "platform/engine/audio.h"
#include "platform/host/scan_picture.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_camera.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/my_duel_info.h"
#include "ui/common_interface.h"

void HomeScene::APCheck() {
    ui_->APRecoveryCheck();
    fairies_.Fly();
    TakeOverMyDuelInfo();
    ++frameCount_;
    fadeBattleMusic();
    if (returnPlayer2 != 0) {
        // The flag is cleared as it is acted on, so one return refreshes the forge timers once and
        // not on every tick.
        returnPlayer2 = 0;
        forges_.Timers().RefreshOnReturn();
    }
    ++tickCount_;
    forges_.Tick(tickCount_, frameCount_);
    buildings_.AnimateKeepers(frameCount_);
    tutorial_.Bob();
    walkers_.Walk(frameCount_, tickCount_);
    takeDroppedPicture();
    takeCameraAnswer();
}

void HomeScene::fadeBattleMusic() {
    // Works only after a battle, on every fifth tick, and while the saved music state is 0.
    if (b_BattletoHome == 0 || tickCount_ % 5 != 0 || data_->MusicStateLoad() != 0) return;
    const float volume = engine::audio::backgroundMusicVolume() - 0.1f;
    engine::audio::setBackgroundMusicVolume(volume);
    // Each step takes off 0.1, so from full volume the fade lasts about nine steps, or some 45
    // ticks. Then the hub's track starts, the volume goes back to full for it, and clearing
    // b_BattletoHome ends the fade.
    if (volume > 0.1f) return;
    engine::audio::stopBackgroundMusic();
    engine::audio::playBackgroundMusic("bgm1.mp3", true);
    engine::audio::setBackgroundMusicVolume(1.0f);
    b_BattletoHome = 0;
}

void HomeScene::takeDroppedPicture() {
    if (!host::ScanPictureOffered()) return;
    engine::Sprite* scan = buildings_.Button(kScanButton);
    // A picture may start a scan only when the scan button could be tapped. Otherwise it is
    // withdrawn, so it does not stay on offer and start a scan later.
    const bool canScan = popupState_ == kNoPopup && isTouchEnabled() &&
                         battlePopup_.Backdrop() == nullptr && scan != nullptr &&
                         scan->opacity() == 255;
    // Zero points are enough, as in startScan. Testing here keeps a dropped picture from bringing
    // up the shortage prompt.
    if (canScan && data_->APpresentLoad() >= 0)
        startScan();  // the scan reads the picture
    else
        host::WithdrawScanPicture();
}

void HomeScene::takeCameraAnswer() {
    switch (TakeCameraAnswer(popupState_ != kNoPopup)) {
        case CameraAnswer::Barcode:
            CreateBattlePopup(1);
            isCameraTake = 1;
            // A scan took no action points, so abandoning this battle popup must give none back.
            m_ReturnAP = 0;
            data_->APpresentSave(data_->APpresentLoad());
            ui_->RefreshAP();
            break;
        case CameraAnswer::Unreadable:
            popupState_ = kMessageOK;
            break;
        case CameraAnswer::None:
            break;
    }
}

// --- the daily check-in ------------------------------------------------------------------------

void HomeScene::DailyCheck() {
    // When nothing is due no popup will be closed later, so the tick has to be started here.
    if (!daily_.OpenIfDue(this)) {
        popupState_ = kNoPopup;
        scheduleTick();
        return;
    }
    popupState_ = kDailyCheckOpen;
}

void HomeScene::closeDailyPopup() {
    daily_.Close();
    // Must come before the queued popups are shown, or it would wipe out the state they set.
    popupState_ = kNoPopup;
    scheduleTick();
    showNextQueuedPopup();
    showLevelUpIfPending();
}
