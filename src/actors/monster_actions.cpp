#include "actors/monster_manager.h"
#include "battle/actor_state.h"
#include "battle/body_motion.h"
#include "battle/body_walk.h"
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

constexpr int kHealingKind = 5;
constexpr int kPenetrationKind = 2;
constexpr int kBreathCountdown = 20;
constexpr int kFirstBreath = 19;
constexpr int kLongBreathEnd = -20;  // a Hard boss breathes twice as long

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

const BehavierManager& MonsterManager::Rules(int k) const {
    const MonsterSlot& m = monsters[k];
    return m.checker ? *m.checker : rules_;
}

void MonsterManager::WhatAction(int k) {
    if (!Present(k)) return;
    current_slot = k;
    setMonMotion(k);
    MonsterAnimation(k);
    switch (monsters[k].motion_state) {
        case kMotionMove:
            Move(k);
            break;
        case kMotionAttack:
            Attack(k);
            break;
        case kMotionHurt:
            Knockback(k, false);
            break;
        case kMotionDying:
            Die(k);
            break;
        case kMotionPushBack:
        case kMotionClash:
            Knockback(k, true);
            break;
        case kMotionAttackWait:
            AttackWait(k);
            break;
        default:
            break;
    }
}

void MonsterManager::ProjectilesAnimation() {
    for (auto& p : projectiles) p->MoveMonsterShot(d_GameSpeed, d_BtGameSpeed, duel_);
}

void MonsterManager::ShowMonsterFrame(int k, int frame) {
    const engine::TexturePtr& t = ImageLoading::get_instance()->monTex[k][frame - 1];
    if (engine::Sprite* s = monsters[k].sprite.get(); s && t) s->setTexture(t);
}

void MonsterManager::setMonMotion(int k) {
    MonsterSlot& m = monsters[k];
    if (m.motion_state == m.shown_motion) return;
    m.shown_motion = m.motion_state;
    const int state = m.motion_state;
    if (duel_) {
        ShowDuelPose(state, m.stunned());
        const bool sword = m.attack_kind == 1;
        if ((state == kMotionPushBack && sword && !m.stunned()) || state == kMotionClash)
            DuelSlash();
        if (state == kMotionAttackWait) Shoot(k);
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
            ShowMonsterFrame(k, m.stunned() ? 4 : 3);
            StrikeEffect(k);
            break;
        case kMotionAttackWait:
            if (m.attack_kind == 1 || IsShootingAttackKind(m.attack_kind)) ShowMonsterFrame(k, 3);
            if (IsShootingAttackKind(m.attack_kind)) Shoot(k);
            break;
        default:
            ShowMonsterFrame(k, 1);
            break;
    }
}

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
            return;
    }
    CEffectManager::get_instance()->AddEffect(e);
}

void MonsterManager::MonsterAnimation(int k) {
    MonsterSlot& m = monsters[k];
    if (m.dying()) return;
    engine::Sprite* aura = m.boss_aura.get();
    if (const int phase = StepBob(m); phase >= 0) {
        if (aura != nullptr) {
            const int size = m.is_large != 0 ? 1 : 0;
            const engine::TexturePtr& t = ImageLoading::get_instance()->bossFxTex[size][phase];
            if (t) aura->setTexture(t);
        }
    }
    if (aura != nullptr) aura->setPositionX(m.place.position.x);
}

void MonsterManager::Shoot(int k) {
    MonsterSlot& m = monsters[k];
    m.crit_ready = Rules(k).CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
    const int healKind = duel_ ? m.crit_effect : m.attack_kind;
    if (m.crit_ready != 0 && healKind == kHealingKind) return;
    const engine::Vec2 at = Position(k);
    const int variant = duel_ ? m.weapon_property : m.boss_property;
    const bool piercing =
        m.crit_ready != 0 && (duel_ ? m.crit_effect == kPenetrationKind : m.attack_kind == 2);
    auto p = std::make_unique<ProjectilesManager>();
    p->CreateProjectiles(scene, {at.x - 15, at.y + 28}, ProjectilesManager::kTravelLeft, k, true,
                         variant, piercing, m.attack_kind);
    if (piercing)
        for (int& h : p->hit_states) h = ProjectilesManager::kHitPierce;
    projectiles.push_back(std::move(p));
}

void MonsterManager::Puff(int k, bool accel) {
    PuffAt(Position(k), accel);
}

void MonsterManager::PuffAt(engine::Vec2 at, bool accel) {
    CEffectManager::get_instance()->AddEffect(
        MakePuff(scene, kFacingLeft, {at.x, at.y + 22}, accel));
}

void MonsterManager::Move(int k) {
    MonsterSlot& m = monsters[k];
    WalkStyle walk;
    walk.melee = IsMeleeAttackKind(m.attack_kind);
    walk.speed = m.speed;
    walk.creep = m.attack_kind == 2 ? 0.2f : 0.1f;
    walk.dust_period = 20;
    const MotionStep step = StepWalk(m, side_, walk, Rules(k), d_GameSpeed, d_BtGameSpeed);
    if (step.puff) PuffAt(step.puff_at, step.puff_fast);
}

void MonsterManager::AttackWait(int k) {
    MonsterSlot& m = monsters[k];
    m.walk_gauge = kWalkGaugeStart;
    m.attack_countdown = static_cast<int>(static_cast<float>(m.attack_countdown) - m.speed);
    if (m.dying()) return;
    if (IsBreathAttackKind(m.attack_kind)) {
        if (m.attack_countdown <= kBreathCountdown) {
            m.motion_state = kMotionAttack;
            m.attack_countdown = kBreathCountdown;
        }
    } else if (m.attack_countdown <= 10) {
        m.motion_state = kMotionAttack;
    }
}

void MonsterManager::Attack(int k) {
    MonsterSlot& m = monsters[k];
    if (IsBreathAttackKind(m.attack_kind)) {
        Breathe(k);
        return;
    }
    const bool melee = IsMeleeAttackKind(m.attack_kind);
    if (!melee && !IsShootingAttackKind(m.attack_kind)) return;
    m.attack_countdown = static_cast<int>(static_cast<float>(m.attack_countdown) - m.speed);
    if (melee) {
        if (m.attack_countdown >= 1) return;
        m.motion_state = kMotionMove;
        m.attack_countdown = kAttackCountdownStart;
        m.crit_ready = Rules(k).CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
        return;
    }
    if (m.attack_countdown > 0) return;
    m.motion_state = kMotionMove;
    m.attack_countdown = kAttackCountdownStart;
    const int healKind = duel_ ? m.crit_effect : m.attack_kind;
    if (m.crit_ready != 0 && healKind == kHealingKind) HealWeakest(k);
}

void MonsterManager::HealWeakest(int k) {
    int target = k;
    if (!duel_) {
        float weakest = 0;
        bool found = false;
        for (int i = 0; i < kEncounterSlots; ++i) {
            const MonsterSlot& s = monsters[i];
            if (!Present(i) || s.dying() || s.hp_max <= 0) continue;
            const float share = s.hp / s.hp_max;
            if (!found || share < weakest) {
                weakest = share;
                target = i;
                found = true;
            }
        }
    }
    MonsterSlot& t = monsters[target];
    engine::Node* body = Body(target);
    const engine::Vec2 on = duel_ ? engine::Vec2{38, 0}
                                  : engine::Vec2{48.0f + 12.0f * static_cast<float>(t.is_large), 0};
    t.effects.emplace_back(HealLife(d_BtGameSpeed),
                           PassingPicturesShown()
                               ? std::make_unique<C_st_HealEffect>(body, on, kHealingKind)
                               : nullptr,
                           StatusEffect::Kind::Heal, monsters[k].attack);
    CEffectManager::get_instance()->AddEffect(new C_Df_Critical(scene, Position(target), 1));
}

void MonsterManager::Breathe(int k) {
    MonsterSlot& m = monsters[k];
    m.walk_gauge = kWalkGaugeStart;
    m.attack_countdown -= 1;
    const engine::Vec2 at = Position(k);
    auto p = std::make_unique<ProjectilesManager>();
    p->CreateProjectiles(scene, {at.x - 95, at.y + 72}, ProjectilesManager::kTravelLeft, k, true,
                         m.boss_property, true, m.attack_kind);
    // The first particle may hit each fighter once; the rest no longer hit the knight and hit
    // the mercenary at most once.
    const bool first = m.attack_countdown == kFirstBreath;
    p->hit_states[0] = first ? ProjectilesManager::kHitPierce : ProjectilesManager::kHitDone;
    p->hit_states[1] = ProjectilesManager::kHitPierce;
    p->hit_states[2] = ProjectilesManager::kHitPierce;
    projectiles.push_back(std::move(p));
    const int end = m.boss_property == kPropertyStrong ? kLongBreathEnd : 0;
    if (m.attack_countdown > end) return;
    m.motion_state = kMotionMove;
    m.crit_ready = Rules(k).CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
    m.attack_countdown = kAttackCountdownStart;
}

void MonsterManager::Knockback(int k, bool heavy) {
    MonsterSlot& m = monsters[k];
    const BehavierManager& r = Rules(k);
    const float gs = d_GameSpeed, bs = d_BtGameSpeed;
    const float accel = static_cast<float>(r.Cri_AccelCheck(m.haste_timer));
    const MotionStep step = StepKnockback(m, side_, {gs, bs, accel, 1, 1}, heavy);
    if (step.puff) PuffAt(step.puff_at, false);
    if (step.ended) EndKnockback(k);
}

void MonsterManager::EndKnockback(int k) {
    MonsterSlot& m = monsters[k];
    if (m.attack_countdown == kAttackCountdownStart)
        m.motion_state = kMotionMove;
    else
        m.motion_state = IsShootingAttackKind(m.attack_kind) ? kMotionAttack : kMotionAttackWait;
    m.crit_ready = Rules(k).CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
}

void MonsterManager::Die(int k) {
    MonsterSlot& m = monsters[k];
    // A dying monster spins about its middle.
    if (engine::Sprite* body = Body(k)) body->setAnchorPoint(0.5f, 0.5f);
    StepDeathFlight(m, side_, d_GameSpeed * d_BtGameSpeed, d_GameSpeed * 10);
}
