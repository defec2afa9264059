/*
 * Shows the monsters' side of a battle: WhatAction runs one slot's motion step, and the motion
 * calls back into this class for frames, strikes, shots, heals and dust. The motion works on the
 * places in the slots, and ShowPlaces copies those to the sprites. In a duel slot 0 is the one
 * that takes part, and its picture is the enemy puppet's body instead of a monster sprite. Shots
 * join the projectiles list, while passing pictures are handed to the effect manager.
 */
#include "actors/monster_manager.h"
#include "battle/actor_state.h"
#include "battle/damage_rules.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "effects/status_effects.h"
#include "effects/swing_effects.h"
#include "platform/engine/director.h"
#include "state/game_state.h"
#include "ui/image_loading.h"

namespace {

constexpr int kHealingKind = 5;  // the heal status's picture

// Where a spear or physics strike stands, by species (group × 100 + row).
engine::Vec2 StrikeOffset(int kind, int species) {
    struct Place {
        int kind, species;
        engine::Vec2 offset;
    };
    static constexpr Place kPlaces[] = {
        {4, 302, {-22, 7}},  {4, 304, {-22, 7}},  {4, 502, {-24, 1}},   {4, 700, {-57, 8}},
        {6, 407, {-102, 0}}, {6, 504, {-52, 30}}, {6, 505, {-112, 80}}, {6, 601, {-62, 0}},
        {6, 701, {-92, 0}},  {6, 702, {-92, 0}},  {6, 703, {-102, 0}},  {6, 801, {-112, 80}},
    };
    for (const Place& p : kPlaces)
        if (p.kind == kind && p.species == species) return p.offset;
    // A pair outside the table strikes at the monster's own place, without an offset.
    return {0, 0};
}

}  // namespace

engine::Sprite* MonsterManager::Body(int k) const {
    if (k < 0 || k >= kEncounterSlots) return nullptr;
    if (duel_) return k == 0 ? duel_puppet.body.get() : nullptr;
    return monsters[k].sprite.get();
}

void MonsterManager::ShowPlaces() {
    auto show = [](engine::Sprite* body, const engine::Placement& place) {
        if (body == nullptr) return;
        body->setPosition(place.position);
        body->setRotation(place.rotation);
    };
    if (duel_) {
        show(duel_puppet.body.get(), monsters[0].place);
        return;
    }
    for (const MonsterSlot& m : monsters) show(m.sprite.get(), m.place);
}

void MonsterManager::WhatAction(int k) {
    if (!Present(k)) return;
    current_slot = k;
    // The roster holds copies of the global speeds and the critical reduction, so they are
    // refreshed before the step; otherwise a change of speed during the battle would not reach the
    // motion.
    roster_.duel = duel_;
    roster_.game_speed = d_GameSpeed;
    roster_.battle_speed = d_BtGameSpeed;
    roster_.crit_minus = Character_CriMinus;
    MonsterSlot& m = monsters[k];
    // Read before the step, because the step can change the state. A monster already dying at this
    // point gets no further aura update, and ShowMotion hides the aura when the dying motion is
    // shown.
    const bool wasDying = m.dying();
    const float x = m.place.position.x;
    const int bob = MonsterMotion(roster_, side_, rules_, *this).Step(k);
    if (!wasDying) ShowAura(k, bob, x);
}

// Moves the shots without taking any out of the list.
void MonsterManager::ProjectilesAnimation() {
    for (auto& p : projectiles) p->MoveMonsterShot(d_GameSpeed, d_BtGameSpeed, duel_);
}

// Frames count from 1, so frame 4 is index 3; frame 0 would read before the array. A texture that
// is not loaded leaves the sprite's picture unchanged.
void MonsterManager::ShowMonsterFrame(int k, int frame) {
    const engine::TexturePtr& t = ImageLoading::get_instance()->monTex[k][frame - 1];
    if (engine::Sprite* s = monsters[k].sprite.get(); s && t) s->setTexture(t);
}

void MonsterManager::ShowMotion(int k) {
    MonsterSlot& m = monsters[k];
    const int state = m.motion_state;
    if (duel_) {
        ShowDuelPose(state, m.stunned());
        const bool sword = m.attack_kind == 1;
        // A push back draws the slash for an unstunned sword fighter, while a clash draws it for
        // any weapon, stunned or not.
        if ((state == kMotionPushBack && sword && !m.stunned()) || state == kMotionClash)
            DuelSlash();
        return;
    }
    switch (state) {
        case kMotionMove:
            ShowMonsterFrame(k, 2);
            break;
        case kMotionAttack:
            ShowMonsterFrame(k, 3);
            break;
        case kMotionHurt:
            ShowMonsterFrame(k, 4);
            break;
        case kMotionDying:
            ShowMonsterFrame(k, 4);
            if (engine::Sprite* aura = m.boss_aura.get()) aura->setVisible(false);
            break;
        case kMotionPushBack:
        case kMotionClash:
            // A stunned monster shows its hurt frame, yet the strike effect is drawn either way.
            ShowMonsterFrame(k, m.stunned() ? 4 : 3);
            StrikeEffect(k);
            break;
        case kMotionAttackWait:
            // The other attack kinds keep the frame they already show while they wait.
            if (m.attack_kind == 1 || IsShootingAttackKind(m.attack_kind)) ShowMonsterFrame(k, 3);
            break;
        default:
            ShowMonsterFrame(k, 1);
            break;
    }
}

// Picks the effect by attack kind and places it from the slot's position. For kind 4, group 3 and
// number 2 the species is 302, so a monster at (500, 100) strikes at (478, 107).
void MonsterManager::StrikeEffect(int k) {
    const MonsterSlot& m = monsters[k];
    const engine::Vec2 at = Position(k);
    const int p = m.boss_property;
    const engine::Vec2 o = StrikeOffset(m.attack_kind, m.group * 100 + m.number);
    CEffect* e = nullptr;
    switch (m.attack_kind) {
        case 1:
            e = new CSwordEffect(scene, kFacingLeft, p, {at.x, at.y + 48});
            break;
        case 4:
            e = new CSpearEffect(scene, kFacingLeft, p, at + o);
            break;
        case 6:
            e = new CPysicsEffect(scene, kFacingLeft, p, at + o);
            break;
        case 8:
            e = new CBiteEffect(scene, kFacingLeft, p, at);
            break;
        case 10:
            e = new CClawEffect(scene, kFacingLeft, p, at);
            break;
        default:
            // Kinds without a strike picture leave here, so the effect manager is not handed a
            // null effect.
            return;
    }
    CEffectManager::get_instance()->AddEffect(e);
}

void MonsterManager::ShowAura(int k, int phase, float x) {
    MonsterSlot& m = monsters[k];
    engine::Sprite* aura = m.boss_aura.get();
    if (aura == nullptr) return;
    // A negative phase means no new frame, and it must not be used as an index; the aura still
    // follows the monster across. The height is not touched here.
    if (phase >= 0) {
        const int size = m.is_large != 0 ? 1 : 0;
        const engine::TexturePtr& t = ImageLoading::get_instance()->bossFxTex[size][phase];
        if (t) aura->setTexture(t);
    }
    aura->setPositionX(x);
}

void MonsterManager::Launch(const ShotLaunch& shot) {
    auto p = std::make_unique<ProjectilesManager>();
    p->CreateProjectiles(scene, shot.at, ProjectilesManager::kTravelLeft, shot.shooter, true,
                         shot.variant, shot.piercing, shot.kind);
    // Written after CreateProjectiles, so the launch's own hit states are the final ones. Without
    // sets_hits the shot keeps the states it was created with.
    if (shot.sets_hits)
        for (int i = 0; i < 3; ++i) p->hit_states[i] = shot.hits[i];
    projectiles.push_back(std::move(p));
}

void MonsterManager::Heal(int healer, int target) {
    MonsterSlot& t = monsters[target];
    engine::Node* body = Body(target);
    // The offset is in the body's own coordinates: 48 across for a normal monster, 60 when
    // is_large is 1, and 38 on the duel puppet.
    const engine::Vec2 on = duel_ ? engine::Vec2{38, 0}
                                  : engine::Vec2{48.0f + 12.0f * static_cast<float>(t.is_large), 0};
    // The heal is added to the target but takes its strength from the healer's attack. With
    // passing pictures turned off the picture is null and the status is still added.
    t.effects.emplace_back(HealLife(d_BtGameSpeed),
                           PassingPicturesShown()
                               ? std::make_unique<C_st_HealEffect>(body, on, kHealingKind)
                               : nullptr,
                           StatusEffect::Kind::Heal, monsters[healer].attack);
    CEffectManager::get_instance()->AddEffect(new C_Df_Critical(scene, Position(target), 1));
}

void MonsterManager::Dust(engine::Vec2 at, bool fast) {
    CEffectManager::get_instance()->AddEffect(
        MakePuff(scene, kFacingLeft, {at.x, at.y + 22}, fast));
}

// In a duel the body is the helmet sprite with the other parts as its children, so the whole
// puppet turns with it.
void MonsterManager::ShowDying(int k) {
    // A dying monster spins about its middle.
    if (engine::Sprite* body = Body(k)) body->setAnchorPoint(0.5f, 0.5f);
}
