/*
 * Turns touches and keys during a battle into the HUD's actions and stages the knight's skill. A
 * touch on the pause, heal, skill, panel or result button only records an id in pending_; the
 * action runs when the touch lifts over that same button and the battle's state still suits it,
 * while the speed buttons act at once. A fired skill holds the fight and the touches, plays its
 * overlay, energy and leap, and relies on EndSkillEffectFunc() to release them, so each path
 * through the effect has to reach that call.
 */
#include "screens/battle/battle_controls.h"

#include <string>
#include <vector>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "effects/effect_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common.h"
#include "ui/device_wh.h"
#include "ui/image_loading.h"

namespace {

constexpr int kPause = 2, kResume = 3, kHome = 4, kResultOk = 5, kHealButton = 10, kSkill = 11;
constexpr float kPressScale = 1.1f;
constexpr int kHealCost = 30;
// Opacity of a heal button that has been used: hardly different from 255 on screen, yet enough for
// the touch code to tell it from a ready one.
constexpr uint8_t kSpent = 254;
// The level has to exceed these, so double speed opens at level 10 and triple speed at level 30.
constexpr int kSpeedTwoLevel = 9, kSpeedThreeLevel = 29;
constexpr int kSpeedTwoMessage = 29, kSpeedThreeMessage = 30;
constexpr int kOverlayZ = 1000;
constexpr int kRaise = 1000;
// While the skill's leap plays the fight's tick is held, so this shows the knight's place.
constexpr const char* kLeapKey = "SkillLeap";

// A missing or hidden sprite is never hit. The point has to be in the space of the sprite's
// parent, as boundingBox() is measured there.
bool On(engine::Sprite* s, engine::Vec2 p) {
    return s != nullptr && s->isVisible() && s->boundingBox().contains(p);
}

}  // namespace

// The enlargement lasts until TouchEnded() scales the sprite back to 1.0, wherever the finger
// lifts.
void BattleControls::Press(engine::Sprite* s, int id) {
    pending_ = id;
    if (s != nullptr) s->setScale(kPressScale);
}

// Looks the sprite up by id at the time of the call, so a HUD button replaced or dropped since the
// touch began gives its present sprite or null, not a stale pointer.
engine::Sprite* BattleControls::PendingSprite() const {
    if (scene_.hud_ == nullptr) return nullptr;
    switch (pending_) {
        case kPause:
            return scene_.hud_->pause_button.get();
        case kResume:
            return scene_.hud_->pause_resume.get();
        case kHome:
            return scene_.hud_->pause_abandon.get();
        case kResultOk:
            return scene_.hud_->result_ok.get();
        case kHealButton:
            return scene_.hud_->heal_button.get();
        case kSkill:
            return scene_.hud_->skill_button.get();
        default:
            return nullptr;
    }
}

// The battle's state picks which buttons can be hit, and within a state the first match in the
// chain takes the touch. A state other than running or paused leaves just the result's OK.
void BattleControls::TouchBegan(const engine::Touch& touch) {
    if (scene_.hud_ == nullptr) return;
    const engine::Vec2 p = Common::ComputeXY(touch.location);
    if (scene_.battle_state_ == BattleScene::kRunning) {
        const int level = chardata_info.level;
        if (On(scene_.hud_->pause_button.get(), p)) {
            scene_.Sound("button1.wav");
            Press(scene_.hud_->pause_button.get(), kPause);
        } else if (On(scene_.hud_->speed_buttons[0].get(), p)) {
            scene_.Sound("button1.wav");
            // The speed changes on touch down and leaves pending_ alone, so sliding the finger off
            // does not cancel it.
            d_BtGameSpeed = 1;
            scene_.hud_->ShowSpeed(1);
        } else if (On(scene_.hud_->speed_buttons[1].get(), p)) {
            scene_.Sound("button1.wav");
            if (level > kSpeedTwoLevel) {
                d_BtGameSpeed = 2;
                scene_.hud_->ShowSpeed(2);
            } else {
                scene_.ShowMessage(kSpeedTwoMessage);
            }
        } else if (On(scene_.hud_->speed_buttons[2].get(), p)) {
            scene_.Sound("button1.wav");
            if (level > kSpeedThreeLevel) {
                d_BtGameSpeed = 3;
                scene_.hud_->ShowSpeed(3);
            } else {
                scene_.ShowMessage(kSpeedThreeMessage);
            }
        } else if (engine::Sprite* heal = scene_.hud_->heal_button.get(); On(heal, p)) {
            // Full opacity is a ready potion and kSpent a used one, which just answers with a
            // sound; at other opacities the touch does nothing.
            if (heal->opacity() == 255) {
                scene_.Sound("potion.wav");
                Press(heal, kHealButton);
            } else if (heal->opacity() == kSpent) {
                scene_.Sound("button2.wav");
            }
        } else if (engine::Sprite* skill = scene_.hud_->skill_button.get(); On(skill, p)) {
            // The overlay test keeps a second skill from being armed while one is playing. This
            // button shows its press by a texture instead of Press()'s scaling, which is why
            // TouchEnded() treats it apart.
            if (skill->opacity() == 255 && !skill_black_) {
                scene_.Sound("button1.wav");
                pending_ = kSkill;
                if (const auto& pressed = scene_.images_->goButtonTex[1])
                    skill->setTexture(pressed);
            }
        }
    } else if (scene_.battle_state_ == BattleScene::kPaused) {
        if (On(scene_.hud_->pause_resume.get(), p)) {
            scene_.Sound("button1.wav");
            Press(scene_.hud_->pause_resume.get(), kResume);
        } else if (On(scene_.hud_->pause_abandon.get(), p)) {
            scene_.Sound("button1.wav");
            Press(scene_.hud_->pause_abandon.get(), kHome);
        }
    } else if (On(scene_.hud_->result_ok.get(), p)) {
        scene_.Sound("button1.wav");
        Press(scene_.hud_->result_ok.get(), kResultOk);
    }
}

void BattleControls::TouchEnded(const engine::Touch& touch) {
    if (scene_.hud_ == nullptr) return;
    const engine::Vec2 p = Common::ComputeXY(touch.location);
    // Has to come before pending_ is cleared, because the lookup goes by that id.
    engine::Sprite* pressed = PendingSprite();
    const bool still = On(pressed, p);
    if (pressed != nullptr && pending_ != kSkill)
        pressed->runAction(scene_.animation_->ScaleBtoS(0.2, 1.0f));
    const int pending = pending_;
    pending_ = 0;
    // The state at release decides, not the one at touch down: a heal pressed just before the
    // battle ended matches nothing in these two branches and is dropped.
    if (scene_.battle_state_ == BattleScene::kPaused) {
        if (pending == kResume && still) scene_.ResumeBattle();
        if (pending == kHome && still) {
            b_BattletoHome = 1;
            scene_.GoHome();
        }
        return;
    }
    if (scene_.battle_state_ == BattleScene::kEnded) {
        if (pending == kResultOk && still) {
            b_BattletoHome = 1;
            scene_.GoHome();
        }
        return;
    }
    // The normal texture comes back even when the finger slid off, hence ahead of the test of
    // `still`.
    if (engine::Sprite* skill = scene_.hud_->skill_button.get()) {
        if (const auto& normal = scene_.images_->goButtonTex[0]) skill->setTexture(normal);
    }
    if (!still) return;
    if (pending == kPause) scene_.PauseBattle();
    // `still` implies that `pressed` is not null. Opacity is tested again because the button can
    // have changed since it was touched.
    if (pending == kHealButton && pressed->opacity() == 255) Heal();
    // With a stun_timer of 1 or more FireSkill() is not reached, so this release leaves the skill
    // gauge as it was.
    if (pending == kSkill && pressed->opacity() == 255 &&
        scene_.characters_->fighters[kFighterKnight].stun_timer < 1)
        FireSkill();
}

// Keys carry out nothing themselves: they choose a HUD sprite and queue a press on it, so the
// level, opacity and stun tests stay in the touch handlers alone.
void BattleControls::Key(engine::Key key) {
    if (scene_.hud_ == nullptr) return;
    const bool paused = scene_.battle_state_ == BattleScene::kPaused;
    engine::Sprite* button = nullptr;
    switch (key) {
        case engine::Key::Space:
        case engine::Key::P:
            button = paused ? scene_.hud_->pause_resume.get() : scene_.hud_->pause_button.get();
            break;
        case engine::Key::One:
        case engine::Key::Two:
        case engine::Key::Three:
            // Relies on One, Two and Three being consecutive values: Key::Three gives index 2, the
            // triple speed.
            button = scene_.hud_->speed_buttons[int(key) - int(engine::Key::One)].get();
            break;
        case engine::Key::H:
            button = scene_.hud_->heal_button.get();
            break;
        case engine::Key::S:
            button = scene_.hud_->skill_button.get();
            break;
        case engine::Key::Return:
            button = scene_.battle_state_ == BattleScene::kEnded ? scene_.hud_->result_ok.get()
                                                                 : nullptr;
            break;
        default:
            break;
    }
    engine::Director::instance().queuePress(button);
}

// Swaps the button for a spent one, charges kHealCost and fills up the party. The balance is not
// looked at here; TouchEnded() calls this only while the button has full opacity.
void BattleControls::Heal() {
    engine::Sprite* old = scene_.hud_->heal_button.get();
    old->removeFromParent();
    scene_.hud_->heal_button.reset();
    if (auto spent = engine::Sprite::create("button_heal_2.png")) {
        spent->setAnchorPoint(0.5f, 0.5f);
        spent->setPosition(55, 30);
        spent->setOpacity(kSpent);
        scene_.hud_->heal_button.reset(scene_.addChild(std::move(spent), 41));
    }
    scene_.data_->APpresentSave(scene_.data_->APpresentLoad() - kHealCost);
    // Slot of the first monster still alive, handed to UpdateHp() with each healed fighter; it
    // stays kUntouched when none stands.
    int firstStanding = BattleInterface::kUntouched;
    for (int k = 0; k < kEncounterSlots && firstStanding == BattleInterface::kUntouched; ++k)
        if (scene_.monsters_->Present(k) && scene_.monsters_->monsters[k].hp > 0) firstStanding = k;
    auto restore = [&](int b) {
        FighterRecord& f = scene_.characters_->fighters[b];
        // Absent and fallen fighters are passed over, so the potion does not revive.
        if (!scene_.characters_->Present(b) || f.stats.hp <= 0) return;
        // Taken before hp is overwritten, for the log: a fighter at 35 of 120 is reported as
        // healed by 85.
        const float amount = f.stats.hp_max - f.stats.hp;
        f.stats.hp = f.stats.hp_max;
        combat_log::Heal(combat_log::PartyName(b), amount, f.stats.hp);
        scene_.hud_->UpdateHp(firstStanding, b);
    };
    if (!scene_.duel_) restore(kFighterMercenary);
    restore(kFighterKnight);
}

void BattleControls::FireSkill() {
    if (engine::Sprite* flash = scene_.hud_->skill_flash.get()) {
        flash->setOpacity(200);
        flash->setScale(1.0f);
        flash->runAction(engine::Par(engine::ScaleTo(0.5, 1.5f), engine::FadeOut(0.5)));
    }
    scene_.hud_->ResetSkillGage();
    FighterRecord& knight = scene_.characters_->fighters[kFighterKnight];
    // The weapon class doubles as the effect's mode; class 1 makes SkillEffectFunc() play the
    // leap.
    knight.skill_mode = knight.stats.weapon_class;
    if (!knight.sword()) knight.walk_gauge = 0;
    scene_.characters_->ShowMovePose(kFighterKnight);
    SkillEffectFunc(knight.skill_mode);
}

void BattleControls::SkillEffectFunc(int mode) {
    scene_.setTouchEnabled(false);
    scene_.fight_ticking_ = false;
    scene_.effects_->PauseCheck();
    const engine::Vec2 wh = DeviceWH::WH();
    engine::Sprite* body = scene_.characters_->fighters[kFighterKnight].body();
    // Lifts the knight out of the darkening: a body at z 5 moves to 1005, above the overlay at
    // 1000.
    if (body != nullptr) scene_.reorderChild(body, body->zOrder() + kRaise);
    if (auto black = engine::Sprite::create("black.png")) {
        black->setAnchorPoint(0.5f, 0.5f);
        black->setPosition(wh.x / 2, wh.y / 2);
        black->setOpacity(0);
        skill_black_.reset(scene_.addChild(std::move(black), kOverlayZ));
        skill_black_->runAction(engine::FadeIn(0.3));
    }
    const engine::Vec2 at = scene_.characters_->Position(kFighterKnight);
    const engine::Vec2 energyAt{at.x, at.y + 30};
    // Frames that cannot be loaded are left out, which only shortens the animation.
    std::vector<engine::TexturePtr> frames;
    for (int i = 1; i <= 4; ++i)
        if (auto t =
                engine::TextureCache::instance().get("energyfx1_" + std::to_string(i) + ".png"))
            frames.push_back(t);
    if (auto energy = engine::Sprite::create("energyfx1_1.png")) {
        energy->setPosition(energyAt);
        energy->setAnchorPoint(0.5f, 0.5f);
        skill_energy_[0].reset(scene_.addChild(std::move(energy), kOverlayZ + 2));
        skill_energy_[0]->runAction(engine::Seq(engine::Animate(frames, 0.1), engine::Hide()));
    }
    const bool dash = mode == 1;
    auto end = [this] { EndSkillEffectFunc(); };
    if (auto burst = engine::Sprite::create("energyfx2.png")) {
        burst->setPosition(energyAt);
        burst->setAnchorPoint(0.5f, 0.5f);
        burst->setScale(0);
        skill_energy_[1].reset(scene_.addChild(std::move(burst), kOverlayZ + 2));
        // The leap outlasts the burst, so in a dash the burst does not call `end`; doing so at 0.6
        // seconds would restart the fight just as the knight takes off.
        if (dash)
            skill_energy_[1]->runAction(
                engine::Seq(engine::DelayTime(0.3),
                            engine::Par(engine::ScaleTo(0.3, 2.0f), engine::FadeOut(0.3))));
        else
            skill_energy_[1]->runAction(
                engine::Seq(engine::DelayTime(0.3),
                            engine::Par(engine::ScaleTo(0.3, 2.0f), engine::FadeOut(0.3)),
                            engine::CallFunc(end)));
    }
    if (dash && body != nullptr) {
        // The leap moves the knight's place; his picture keeps the action, so it pauses and
        // ends with him as before.
        const float x = at.x, y = at.y;
        // The leap is 160 long, but a knight standing left of 190 lands at exactly 30: from x =
        // 150 it is 120 long, third is 40 and the control points lie at x 70 and 110.
        const float l = x - 160 < 30 ? x - 30 : 160;
        const float third = static_cast<float>(static_cast<int>(l / 3));
        CharacterManager* party = scene_.characters_;
        body->runActionOn(
            party->fighters[kFighterKnight].place,
            engine::Seq(engine::DelayTime(0.6),
                        engine::Par(engine::BezierTo(0.5, {x - 2 * third, y + 144},
                                                     {x - third, y + 144}, {x - l, y}),
                                    engine::RotateBy(0.5, -360)),
                        engine::CallFunc(end)));
        scene_.schedule(kLeapKey, [party](float) { party->ShowPlaces(); });
    } else if (dash || !skill_energy_[1]) {
        // Reached by a dash without a body or another mode without a burst: no action would call
        // `end`, and touches and the fight would stay held.
        EndSkillEffectFunc();  // nothing left to wait for
    }
}

void BattleControls::EndSkillEffectFunc() {
    // Shows the knight where the leap ended before the repeated update is dropped.
    scene_.characters_->ShowPlaces();
    scene_.unschedule(kLeapKey);
    // The raise is undone only where it is in force, so a body that was not lifted keeps its
    // order.
    if (engine::Sprite* body = scene_.characters_->fighters[kFighterKnight].body())
        if (body->zOrder() >= kRaise) scene_.reorderChild(body, body->zOrder() - kRaise);
    skill_black_.remove();
    skill_energy_[0].remove();
    skill_energy_[1].remove();
    // Touches return ahead of the pause test, since a paused battle needs them for its panel.
    scene_.setTouchEnabled(true);
    if (scene_.battle_state_ == BattleScene::kPaused) return;  // RESUME restarts it
    scene_.GameStart();
    scene_.effects_->ResumeCheck();
}
