// Touches on the duel lobby: abandon, battle (live only at full opacity), and the OK of the
// message a refused duel card shows.

#include "battle/scene/battle_scene.h"
#include "encounters/scene/pvp_scene.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "platform/host/host_bridge.h"
#include "shell/home_scene.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/button_sound.h"
#include "ui/common.h"
#include "ui/common_interface.h"

namespace {

constexpr float kPressScale = 1.1f;
constexpr int kNoOpponentKind = 23;
constexpr int kNone = 0;
constexpr int kAbandon = 1;
constexpr int kBattle = 2;
constexpr int kPopupOK = 9;  // CommonInterface::PopupYNButtonAt's id of the single button

// The bounding box lies in the parent's coordinates, so the point is converted into that space
// first. A null sprite, or one without a parent, is never hit.
bool Inside(const engine::Node* s, engine::Vec2 point) {
    if (s == nullptr || s->parent() == nullptr) return false;
    return s->boundingBox().contains(s->parent()->convertToNodeSpace(point));
}

}  // namespace

// Only marks the press; onTouchEnded reads pressed_ and pressedSprite_ to decide whether anything
// happens.
void PVPScene::press(int id, engine::Sprite* sprite) {
    PlayButtonSound();
    pressed_ = id;
    pressedSprite_ = sprite;
    // Grows from the sprite's current scale: 0.8 becomes 0.88 while held.
    if (sprite != nullptr) sprite->setScale(sprite->scale() * kPressScale);
}

void PVPScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    pressed_ = kNone;
    pressedSprite_ = nullptr;
    // While the refusal is open nothing beneath it can be pressed: this branch returns even when
    // the touch misses the OK button.
    if (refusalShown_) {
        if (ui_->PopupYNButtonAt(point) == kPopupOK) press(kPopupOK, ui_->PopupNoButton());
        return;
    }
    if (Inside(abandon_, point))
        press(kAbandon, abandon_);
    else if (battle_ != nullptr && battle_->opacity() == 255 && Inside(battle_, point))
        press(kBattle, battle_);
}

void PVPScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    // The press is copied and cleared before it is acted on, so it is spent even when a case below
    // leaves the scene.
    const int id = pressed_;
    engine::Sprite* sprite = pressedSprite_;
    pressed_ = kNone;
    pressedSprite_ = nullptr;
    if (id == kNone || sprite == nullptr) return;
    sprite->runAction(animation_->ScaleBtoS(0.2, 1.0f));
    // Sliding off the button before release drops the press; only the scale action has run by
    // then.
    if (!Inside(sprite, point)) return;
    switch (id) {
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
    if (pressedSprite_ != nullptr) pressedSprite_->runAction(animation_->ScaleBtoS(0.2, 1.0f));
    pressed_ = kNone;
    pressedSprite_ = nullptr;
}

// Does nothing once a leave has begun, so Deinit and the scene change are not run again. With the
// refusal open the key answers it as OK would, and another press leaves the lobby.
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
    // Follows what the popup itself reports, so one that did not open leaves the lobby's buttons
    // live.
    refusalShown_ = ui_->IsPopupYNOpen();
}

// The abandon button has the host called on the way out; the back key leaves without that call.
void PVPScene::leaveForHub(bool askHost) {
    leaving_ = true;
    setTouchEnabled(false);
    // Cleared first: the host is asked from outside the lobby, which is over.
    b_isPVP = 0;
    if (askHost) host::bridge().callVoid(host::kActivityClass, "PvpDataLoad", "()V", {});
    Deinit();
    engine::Director::instance().replaceScene(HomeScene::scene());
}

void PVPScene::leaveForBattle() {
    leaving_ = true;
    setTouchEnabled(false);
    // b_isPVP stays set and pvpenemyinfo.code names the friend: the battle reads his knight
    // from it (battle/scene/battle_setup.h, BattleMode::Duel).
    b_isChapter = 0;
    b_isCameraQuestCheck = 0;
    Deinit();
    engine::audio::stopBackgroundMusic();
    engine::Director::instance().replaceScene(BattleScene::scene());
}
