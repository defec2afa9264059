/*
 * Advances the battle by one tick. GameTick lets the actors act, settles touching bodies, then
 * shots, then timers and statuses, and last looks for a fighter past the screen's edge; once the
 * result panel is up, only the experience count, the message and the pictures go on. FrameClock
 * separately passes seconds to the statuses, while WalkStatuses counts ticks, so a status carries
 * two measures of time. A blow, a shot or a burn may end the battle in the middle of a tick.
 */
#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "battle/damage_rules.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "platform/engine/director.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/game_state.h"
#include "ui/device_wh.h"

namespace {

constexpr float kReach = 20;  // how far a fighter's front lies ahead of him
constexpr float kMonsterFront = 15;
constexpr int kMessageShownTicks = 100;
constexpr int kMessageFade = 5;
constexpr float kHealRow = 151;
constexpr float kNumberRow = 150;
constexpr int kSecond = 60;

}  // namespace

void BattleScene::FrameClock() {
    meteor_.Pass(engine::kTickSeconds);
    // The actors' lists go with the managers at Deinit; the meteor is the scene's own.
    if (deinit_done_ || statuses_held_) return;
    for (int b = 0; b < kPartyFighters; ++b)
        for (StatusEffect& s : characters_->fighters[b].effects) s.life.Pass(engine::kTickSeconds);
    for (MonsterSlot& m : monsters_->monsters)
        for (StatusEffect& s : m.effects) s.life.Pass(engine::kTickSeconds);
}

void BattleScene::GameTick() {
    const bool resultShown = hud_ != nullptr && hud_->result_panel;
    if (!resultShown) {
        effects_->UpdateCheck();
        characters_->WhatAction();
        if (monsters_->has_projectile_list || !duel_) monsters_->ProjectilesAnimation();
        TouchBodies();
        meteor_.Step();
        // Tested once: if a shot ends the battle in here, the remaining steps of this tick still
        // run, and the die checks rely on their own kEnded tests.
        if (battle_state_ != kEnded) {
            effects_->DestoryCheck(this);
            PartyShotsHit();
            MonsterShotsHit();
            if (!characters_->fighters[kFighterKnight].dying()) hud_->UpdateSkillGage(0);
            LowerTimers();
            EffectsOverTime();
            WalkOffCheck();
        }
    }
    if (exp_animation_ && hud_ != nullptr) hud_->ResultEXPAnimation();
    MessageStep();
    // The bodies' pictures follow their places only for someone watching; nothing reads
    // where a picture stands.
    if (PassingPicturesShown()) {
        characters_->ShowPlaces();
        monsters_->ShowPlaces();
    }
}

void BattleScene::TouchBodies() {
    const int slots = duel_ ? 1 : kEncounterSlots;
    const int fighters = duel_ ? 1 : kPartyFighters;
    for (int k = 0; k < slots; ++k) {
        if (!monsters_->Present(k)) continue;
        monsters_->WhatAction(k);
        for (int b = 0; b < fighters; ++b) {
            if (!characters_->Present(b)) continue;
            const FighterRecord& f = characters_->fighters[b];
            const MonsterSlot& m = monsters_->monsters[k];
            // Bodies touch when less than 35 apart, or when the fighter is already past. A fighter
            // at 100 reaches 120; a monster at 134 begins at 119 and is met, one at 135 begins at
            // 120 and is not.
            if (characters_->Position(b).x + kReach <= monsters_->Position(k).x - kMonsterFront)
                continue;
            if (f.motion_state == kMotionDying || f.motion_state == kMotionPushBack) continue;
            if (m.motion_state == kMotionDying || m.motion_state == kMotionPushBack) continue;
            // Tested for each pair, since a blow earlier in this loop may have ended the battle.
            if (battle_state_ == kEnded) continue;
            MeleeDamageCount(k, b);
            if (hud_ != nullptr) hud_->UpdateHp(k, b);
        }
    }
}

void BattleScene::LowerTimers() {
    for (int b = 0; b < kPartyFighters; ++b)
        LowerStatusTimers(characters_->fighters[b], d_BtGameSpeed);
    for (MonsterSlot& m : monsters_->monsters) LowerStatusTimers(m, d_BtGameSpeed);
}

void BattleScene::EffectsOverTime() {
    const int fighters = duel_ ? 1 : kPartyFighters;
    // The index of -1 tells WalkStatuses which side is meant, so exactly one of the two must be
    // real.
    for (int b = 0; b < fighters; ++b) WalkStatuses(b, -1);
    const int slots = duel_ ? 1 : kEncounterSlots;
    for (int k = 0; k < slots; ++k)
        if (monsters_->Present(k)) WalkStatuses(-1, k);
}

// One actor's statuses, b a party fighter or k a slot: each first counts its walk, then a
// heal lands once and a burn bites every second; an ended status leaves the list and ends
// the walk for this tick.
void BattleScene::WalkStatuses(int b, int k) {
    const bool party = b >= 0;
    StatusList& list = party ? characters_->fighters[b].effects : monsters_->monsters[k].effects;
    FightingValues& v = party ? static_cast<FightingValues&>(characters_->fighters[b].stats)
                              : monsters_->monsters[k].values();
    const ActorState& state =
        party ? static_cast<const ActorState&>(characters_->fighters[b]) : monsters_->monsters[k];
    // Named only for a line of the log: most ticks write none, and this runs for every actor.
    auto name = [&] { return party ? combat_log::PartyName(b) : combat_log::EnemyName(k, duel_); };
    // Ticks between bites: 60 at speed 1, 30 at speed 2. A speed below 1 is cut to 0 and raised to
    // 1, so it keeps 60.
    const int period = kSecond / std::max(1, static_cast<int>(d_BtGameSpeed));
    for (size_t i = 0; i < list.size(); ++i) {
        StatusEffect& s = list[i];
        // Counted before the tests, because a count of 0 would pass the burn's remainder test and
        // bite at once.
        s.life.Walk();
        if (s.effect) s.effect->UpdateEffect();  // its pictures only
        const engine::Vec2 at = party ? characters_->Position(b) : monsters_->Position(k);
        const float side = party ? -15.0f : 15.0f;
        bool changed = false;
        if (s.kind == StatusEffect::Kind::Heal && s.life.walks() >= period) {
            const bool standing = party ? !state.dying() : v.hp > 0;
            if (standing && s.amount != 0) {
                // The stored amount counts double, for the health as for the number shown: 15 asks
                // for 30.
                const float amount = 2.0f * static_cast<float>(s.amount);
                v.hp = HpAfterHeal(v.hp, amount, v.hp_max);
                effects_->AddEffect(MakeNumber(this, {at.x + side, kHealRow}, 2 * s.amount));
                combat_log::Heal(name(), amount, v.hp);
                changed = true;
            }
            // Cleared even when the actor has fallen, so a heal that came due too late is lost.
            s.amount = 0;  // a heal lands once
        } else if (s.kind == StatusEffect::Kind::Burn && s.life.walks() % period == 0 && v.hp > 0) {
            const float taken = BurnTick(s.amount);
            v.hp = HpAfterDamage(v.hp, taken);
            // The number shown is worked out here, apart from taken, and loses its fraction:
            // amount 25 gives 7.5 and shows 7. A change to BurnTick does not reach it.
            effects_->AddEffect(MakeNumber(this, {at.x + side, kNumberRow},
                                           static_cast<int>(static_cast<float>(s.amount) * 0.3f)));
            combat_log::Dot(name(), taken, v.hp);
            changed = true;
        }
        if (changed && hud_ != nullptr) {
            if (party) {
                hud_->UpdateHp(BattleInterface::kUntouched, b);
                PlayerDieCheck(b);
            } else {
                hud_->UpdateHp(k, BattleInterface::kUntouched);
                MonsterDieCheck(k);
            }
        }
        if (s.life.ended()) {
            // After the erase s no longer names the ended status. Statuses behind it miss their
            // count this tick, so their next bite comes one tick later.
            list.erase(list.begin() + static_cast<long>(i));
            break;
        }
    }
}

void BattleScene::WalkOffCheck() {
    const float W = DeviceWH::WH().x;
    for (int b = 0; b < kPartyFighters; ++b) {
        // One fighter past the right edge is enough, whatever monsters still stand.
        if (characters_->Present(b) && characters_->Position(b).x > W) {
            ending_.Victory(true);
            return;
        }
    }
}

void BattleScene::MessageStep() {
    engine::Label* label = message_.get();
    if (label == nullptr || label->opacity() == 0) return;
    ++message_timer_;
    if (message_timer_ <= kMessageShownTicks) return;
    const int next = label->opacity() - kMessageFade;
    // From 255 the fade takes 50 ticks: 49 steps reach 10, and the next value, 5, falls under the
    // limit and becomes 0.
    label->setOpacity(next <= 9 ? 0 : static_cast<uint8_t>(next));
}
