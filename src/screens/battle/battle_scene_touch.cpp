#include <algorithm>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "content/messages.h"
#include "effects/effect_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common.h"
#include "ui/device_wh.h"
#include "ui/image_loading.h"
#include "ui/screen_navigation.h"

namespace {

constexpr int kPause = 2, kResume = 3, kHome = 4, kResultOk = 5, kHealButton = 10, kSkill = 11;
constexpr float kPressScale = 1.1f;
constexpr int kHealCost = 30;
constexpr uint8_t kSpent = 254;
constexpr uint8_t kCharging = 100;
constexpr int kSpeedTwoLevel = 9, kSpeedThreeLevel = 29;
constexpr int kSpeedTwoMessage = 29, kSpeedThreeMessage = 30;
constexpr int kOverlayZ = 1000;
constexpr int kRaise = 1000;
constexpr const char* kTickKey = "GameTick";

bool On(engine::Sprite* s, engine::Vec2 p) {
    return s != nullptr && s->isVisible() && s->boundingBox().contains(p);
}

}  // namespace

void BattleScene::Sound(const char* file) const {
    if (data_->SoundStateLoad() == 0) engine::audio::playEffect(file);
}

void BattleScene::Press(engine::Sprite* s, int id) {
    pending_ = id;
    if (s != nullptr) s->setScale(kPressScale);
}

engine::Sprite* BattleScene::PendingSprite() const {
    if (hud_ == nullptr) return nullptr;
    switch (pending_) {
        case kPause:
            return hud_->pause_button.get();
        case kResume:
            return hud_->pause_resume.get();
        case kHome:
            return hud_->pause_abandon.get();
        case kResultOk:
            return hud_->result_ok.get();
        case kHealButton:
            return hud_->heal_button.get();
        case kSkill:
            return hud_->skill_button.get();
        default:
            return nullptr;
    }
}

void BattleScene::ShowMessage(int row) {
    engine::Label* label = message_.get();
    if (label == nullptr) return;
    label->setText(MessageText(row, DeviceWH::WhatLang()));
    label->setOpacity(255);
    message_timer_ = 0;
}

void BattleScene::onTouchBegan(const engine::Touch& touch) {
    if (hud_ == nullptr) return;
    const engine::Vec2 p = Common::ComputeXY(touch.location);
    if (battle_state_ == kRunning) {
        const int level = chardata_info.level;
        if (On(hud_->pause_button.get(), p)) {
            Sound("button1.wav");
            Press(hud_->pause_button.get(), kPause);
        } else if (On(hud_->speed_buttons[0].get(), p)) {
            Sound("button1.wav");
            d_BtGameSpeed = 1;
            hud_->ShowSpeed(1);
        } else if (On(hud_->speed_buttons[1].get(), p)) {
            Sound("button1.wav");
            if (level > kSpeedTwoLevel) {
                d_BtGameSpeed = 2;
                hud_->ShowSpeed(2);
            } else {
                ShowMessage(kSpeedTwoMessage);
            }
        } else if (On(hud_->speed_buttons[2].get(), p)) {
            Sound("button1.wav");
            if (level > kSpeedThreeLevel) {
                d_BtGameSpeed = 3;
                hud_->ShowSpeed(3);
            } else {
                ShowMessage(kSpeedThreeMessage);
            }
        } else if (engine::Sprite* heal = hud_->heal_button.get(); On(heal, p)) {
            if (heal->opacity() == 255) {
                Sound("potion.wav");
                Press(heal, kHealButton);
            } else if (heal->opacity() == kSpent) {
                Sound("button2.wav");
            }
        } else if (engine::Sprite* skill = hud_->skill_button.get(); On(skill, p)) {
            if (skill->opacity() == 255 && !skill_black_) {
                Sound("button1.wav");
                pending_ = kSkill;
                if (const auto& pressed = images_->goButtonTex[1]) skill->setTexture(pressed);
            }
        }
    } else if (battle_state_ == kPaused) {
        if (On(hud_->pause_resume.get(), p)) {
            Sound("button1.wav");
            Press(hud_->pause_resume.get(), kResume);
        } else if (On(hud_->pause_abandon.get(), p)) {
            Sound("button1.wav");
            Press(hud_->pause_abandon.get(), kHome);
        }
    } else if (On(hud_->result_ok.get(), p)) {
        Sound("button1.wav");
        Press(hud_->result_ok.get(), kResultOk);
    }
}

void BattleScene::onTouchEnded(const engine::Touch& touch) {
    if (hud_ == nullptr) return;
    const engine::Vec2 p = Common::ComputeXY(touch.location);
    engine::Sprite* pressed = PendingSprite();
    const bool still = On(pressed, p);
    if (pressed != nullptr && pending_ != kSkill)
        pressed->runAction(animation_->ScaleBtoS(0.2, 1.0f));
    const int pending = pending_;
    pending_ = 0;
    if (battle_state_ == kPaused) {
        if (pending == kResume && still) ResumeBattle();
        if (pending == kHome && still) {
            b_BattletoHome = 1;
            GoHome();
        }
        return;
    }
    if (battle_state_ == kEnded) {
        if (pending == kResultOk && still) {
            b_BattletoHome = 1;
            GoHome();
        }
        return;
    }
    if (engine::Sprite* skill = hud_->skill_button.get()) {
        if (const auto& normal = images_->goButtonTex[0]) skill->setTexture(normal);
    }
    if (!still) return;
    if (pending == kPause) PauseBattle();
    if (pending == kHealButton && pressed->opacity() == 255) Heal();
    if (pending == kSkill && pressed->opacity() == 255 &&
        characters_->fighters[kFighterKnight].stun_timer < 1)
        FireSkill();
}

void BattleScene::onBackKey() {
    if (battle_state_ == kRunning) {
        Sound("button1.wav");
        PauseBattle();
    } else if (battle_state_ == kPaused) {
        Sound("button1.wav");
        ResumeBattle();
    } else if (hud_ != nullptr && hud_->result_ok && leave_allowed_) {
        b_BattletoHome = 1;
        GoHome();
    }
}

void BattleScene::PauseStatuses(bool pause) {
    for (int b = 0; b < kPartyFighters; ++b) {
        StatusList& list = characters_->fighters[b].effects;
        pause ? ::PauseStatuses(list) : ::ResumeStatuses(list);
    }
    for (MonsterSlot& m : monsters_->monsters)
        pause ? ::PauseStatuses(m.effects) : ::ResumeStatuses(m.effects);
}

void BattleScene::PauseBattle() {
    battle_state_ = kPaused;
    hud_->CreatePausePopup();
    unschedule(kTickKey);
    effects_->PauseCheck();
    PauseStatuses(true);
}

void BattleScene::ResumeBattle() {
    GameStart();
    battle_state_ = kRunning;
    hud_->CreatePausePopup();
    effects_->ResumeCheck();
    PauseStatuses(false);
}

void BattleScene::GoHome() {
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

void BattleScene::Heal() {
    engine::Sprite* old = hud_->heal_button.get();
    old->removeFromParent();
    hud_->heal_button.reset();
    if (auto spent = engine::Sprite::create("button_heal_2.png")) {
        spent->setAnchorPoint(0.5f, 0.5f);
        spent->setPosition(55, 30);
        spent->setOpacity(kSpent);
        hud_->heal_button.reset(addChild(std::move(spent), 41));
    }
    data_->APpresentSave(data_->APpresentLoad() - kHealCost);
    int firstStanding = BattleInterface::kUntouched;
    for (int k = 0; k < kEncounterSlots && firstStanding == BattleInterface::kUntouched; ++k)
        if (monsters_->Present(k) && monsters_->monsters[k].hp > 0) firstStanding = k;
    auto restore = [&](int b) {
        FighterRecord& f = characters_->fighters[b];
        if (!characters_->Present(b) || f.stats.hp <= 0) return;
        const float amount = f.stats.hp_max - f.stats.hp;
        f.stats.hp = f.stats.hp_max;
        combat_log::Heal(combat_log::PartyName(b), amount, f.stats.hp);
        hud_->UpdateHp(firstStanding, b);
    };
    if (!duel_) restore(kFighterMercenary);
    restore(kFighterKnight);
}

void BattleScene::FireSkill() {
    if (engine::Sprite* flash = hud_->skill_flash.get()) {
        flash->setOpacity(200);
        flash->setScale(1.0f);
        flash->runAction(engine::Par(engine::ScaleTo(0.5, 1.5f), engine::FadeOut(0.5)));
    }
    hud_->ResetSkillGage();
    FighterRecord& knight = characters_->fighters[kFighterKnight];
    knight.skill_mode = knight.stats.weapon_class;
    if (!knight.sword()) knight.walk_gauge = 0;
    characters_->ShowMovePose(kFighterKnight);
    SkillEffectFunc(knight.skill_mode);
}

void BattleScene::SkillEffectFunc(int mode) {
    setTouchEnabled(false);
    unschedule(kTickKey);
    effects_->PauseCheck();
    const engine::Vec2 wh = DeviceWH::WH();
    engine::Sprite* body = characters_->fighters[kFighterKnight].body();
    if (body != nullptr) reorderChild(body, body->zOrder() + kRaise);
    if (auto black = engine::Sprite::create("black.png")) {
        black->setAnchorPoint(0.5f, 0.5f);
        black->setPosition(wh.x / 2, wh.y / 2);
        black->setOpacity(0);
        skill_black_.reset(addChild(std::move(black), kOverlayZ));
        skill_black_->runAction(engine::FadeIn(0.3));
    }
    const engine::Vec2 at = characters_->Position(kFighterKnight);
    const engine::Vec2 energyAt{at.x, at.y + 30};
    std::vector<engine::TexturePtr> frames;
    for (int i = 1; i <= 4; ++i)
        if (auto t =
                engine::TextureCache::instance().get("energyfx1_" + std::to_string(i) + ".png"))
            frames.push_back(t);
    if (auto energy = engine::Sprite::create("energyfx1_1.png")) {
        energy->setPosition(energyAt);
        energy->setAnchorPoint(0.5f, 0.5f);
        skill_energy_[0].reset(addChild(std::move(energy), kOverlayZ + 2));
        skill_energy_[0]->runAction(engine::Seq(engine::Animate(frames, 0.1), engine::Hide()));
    }
    const bool dash = mode == 1;
    auto end = [this] { EndSkillEffectFunc(); };
    if (auto burst = engine::Sprite::create("energyfx2.png")) {
        burst->setPosition(energyAt);
        burst->setAnchorPoint(0.5f, 0.5f);
        burst->setScale(0);
        skill_energy_[1].reset(addChild(std::move(burst), kOverlayZ + 2));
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
        const float x = at.x, y = at.y;
        const float l = x - 160 < 30 ? x - 30 : 160;
        const float third = static_cast<float>(static_cast<int>(l / 3));
        body->runAction(engine::Seq(engine::DelayTime(0.6),
                                    engine::Par(engine::BezierTo(0.5, {x - 2 * third, y + 144},
                                                                 {x - third, y + 144}, {x - l, y}),
                                                engine::RotateBy(0.5, -360)),
                                    engine::CallFunc(end)));
    } else if (dash || !skill_energy_[1]) {
        EndSkillEffectFunc();  // nothing left to wait for
    }
}

void BattleScene::EndSkillEffectFunc() {
    if (engine::Sprite* body = characters_->fighters[kFighterKnight].body())
        if (body->zOrder() >= kRaise) reorderChild(body, body->zOrder() - kRaise);
    skill_black_.remove();
    skill_energy_[0].remove();
    skill_energy_[1].remove();
    GameStart();
    effects_->ResumeCheck();
    setTouchEnabled(true);
}
