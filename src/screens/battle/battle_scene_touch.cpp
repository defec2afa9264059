/*
 * Handles the player's input, the pause and the on-screen message. Touches and keys are handed to
 * controls_, while the back key follows battle_state_: it pauses a running fight, resumes a paused
 * one and goes home after the result. What PauseBattle stops, namely the fight's ticking, the
 * effects and the statuses, ResumeBattle has to release.
 */
#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "content/messages.h"
#include "effects/effect_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/screen_navigation.h"

void BattleScene::Sound(const char* file) const {
    if (data_->SoundStateLoad() == 0) engine::audio::playEffect(file);
}

void BattleScene::ShowMessage(int row) {
    engine::Label* label = message_.get();
    if (label == nullptr) return;
    label->setText(MessageText(row, DeviceWH::WhatLang()));
    label->setOpacity(255);
    // Restarts the wait in MessageStep, so a new message gets its full 100 ticks before fading.
    message_timer_ = 0;
}

void BattleScene::onTouchBegan(const engine::Touch& touch) {
    controls_.TouchBegan(touch);
}

void BattleScene::onTouchEnded(const engine::Touch& touch) {
    controls_.TouchEnded(touch);
}

void BattleScene::onKey(engine::Key key) {
    controls_.Key(key);
}

void BattleScene::onBackKey() {
    if (battle_state_ == kRunning) {
        Sound("button1.wav");
        PauseBattle();
    } else if (battle_state_ == kPaused) {
        Sound("button1.wav");
        ResumeBattle();
    } else if (hud_ != nullptr && hud_->result_ok && leave_allowed_) {
        // UnCallExpAni sets leave_allowed_, so the back key cannot leave the result before the
        // gold is saved.
        b_BattletoHome = 1;
        GoHome();
    }
}

void BattleScene::PauseStatuses(bool pause) {
    statuses_held_ = pause;
    for (int b = 0; b < kPartyFighters; ++b) {
        StatusList& list = characters_->fighters[b].effects;
        // The leading :: is needed, since the member of the same name hides the free function
        // here.
        pause ? ::PauseStatuses(list) : ::ResumeStatuses(list);
    }
    for (MonsterSlot& m : monsters_->monsters)
        pause ? ::PauseStatuses(m.effects) : ::ResumeStatuses(m.effects);
}

void BattleScene::PauseBattle() {
    battle_state_ = kPaused;
    hud_->CreatePausePopup();
    fight_ticking_ = false;
    effects_->PauseCheck();
    PauseStatuses(true);
}

void BattleScene::ResumeBattle() {
    battle_state_ = kRunning;
    hud_->CreatePausePopup();
    // Released before the skill check, so statuses run on even while a skill's picture holds the
    // fight.
    PauseStatuses(false);
    if (controls_.skill_showing())
        return;  // the skill's picture still holds the fight; its end restarts it
    if (opened_) GameStart();
    effects_->ResumeCheck();
}

void BattleScene::GoHome() {
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}
