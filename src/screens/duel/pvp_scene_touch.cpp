// Touches on the duel lobby: abandon, battle (live only at full opacity), and the OK of the
// message a refused duel card shows.

#include <optional>

#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "platform/host/host_bridge.h"
#include "screens/duel/pvp_scene.h"
#include "state/game_state.h"
#include "ui/button_press.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"
#include "ui/screen_navigation.h"

namespace {

constexpr int kNoOpponentKind = 23;
constexpr int kAbandon = 1;
constexpr int kBattle = 2;
constexpr int kPopupOK = 9;  // CommonInterface::PopupYNButtonAt's id of the single button

}  // namespace

void PVPScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    press_.clear();
    if (refusalShown_) {
        if (ui_->PopupYNButtonAt(point) == kPopupOK) press_.press(kPopupOK, ui_->PopupNoButton());
        return;
    }
    if (HitsButton(abandon_, point))
        press_.press(kAbandon, abandon_);
    else if (battle_ != nullptr && battle_->opacity() == 255 && HitsButton(battle_, point))
        press_.press(kBattle, battle_);
}

void PVPScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    const std::optional<int> id = press_.release(point);
    if (!id) return;
    switch (*id) {
        case kPopupOK:
            ui_->CreatePopupYN(0);
            refusalShown_ = false;
            break;
        case kAbandon:
            leaveForHub(true);
            break;
        case kBattle:
            leaveForBattle();
            break;
        default:
            break;
    }
}

void PVPScene::onTouchCancelled(const engine::Touch&) {
    press_.cancel();
}

void PVPScene::onBackKey() {
    if (leaving_) return;
    if (refusalShown_) {
        ui_->CreatePopupYN(0);
        refusalShown_ = false;
        return;
    }
    leaveForHub(false);
}

void PVPScene::showRefusal() {
    if (refusalShown_) return;
    ui_->CreatePopupYN(kNoOpponentKind);
    refusalShown_ = ui_->IsPopupYNOpen();
}

void PVPScene::leaveForHub(bool askHost) {
    leaving_ = true;
    setTouchEnabled(false);
    // Cleared first: the host is asked from outside the lobby, which is over.
    b_isPVP = 0;
    if (askHost) host::bridge().callVoid(host::kActivityClass, "PvpDataLoad", "()V", {});
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

void PVPScene::leaveForBattle() {
    leaving_ = true;
    setTouchEnabled(false);
    // b_isPVP stays set and pvpenemyinfo.code names the friend: the battle reads his knight
    // from it (screens/battle/battle_setup.h, BattleMode::Duel).
    b_isChapter = 0;
    b_isCameraQuestCheck = 0;
    Deinit();
    engine::audio::stopBackgroundMusic();
    engine::Director::instance().replaceScene(NewScreen(Screen::Battle));
}
