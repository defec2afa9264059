#include "actors/character_manager.h"
#include "actors/weapon_pose.h"
#include "battle/body_motion.h"
#include "battle/body_walk.h"
#include "battle/damage_rules.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "effects/status_effects.h"
#include "platform/engine/director.h"
#include "state/game_state.h"

namespace {

constexpr int kBowClass = 2;
constexpr int kStaffClass = 3;
constexpr int kHealingKind = 5;
constexpr int kPenetrationKind = 2;

// The knight's weapon poses.
constexpr WeaponPoses kPoses{
    .bowMove = {1, {43, 15}, 0, false, false},
    .bowAttack = {3, {43, 15}, -45, false, false},
    .bowHurt = {4, {37, 16}, 0, false, false},
    .bowPush = {2, {31, 16}, -45, false, true},
    .bowPushStunned = {4, {43, 15}, 0, false, false},
    .bowWait = {3, {43, 16}, -45, false, true},
    .bladeMove = {1, {20, 21}, 0, false, false},
    .bladeSwing = {2, {68, 8}, 45, true, false},
    .bladeHurt = {4, {14, 22}, 0, false, false},
};

}  // namespace

void CharacterManager::WhatAction() {
    for (int b = 0; b < kPartyFighters; ++b) setCharMotion(b);
    for (int b = 0; b < kPartyFighters; ++b) CharacterAnimation(b);
    if (has_projectile_list) ProjectilesAnimation();
    for (int b = 0; b < kPartyFighters; ++b) {
        if (!Present(b)) continue;
        switch (fighters[b].motion_state) {
            case kMotionMove:
                Move(b);
                break;
            case kMotionAttack:
                Attack(b);
                break;
            case kMotionHurt:
                Knockback(b, false);
                break;
            case kMotionDying:
                Die(b);
                break;
            case kMotionPushBack:
            case kMotionClash:
                Knockback(b, true);
                break;
            case kMotionAttackWait:
                AttackWait(b);
                break;
            default:
                break;
        }
    }
}

void CharacterManager::ProjectilesAnimation() {
    for (auto& p : projectiles) p->MovePartyShot(d_GameSpeed, d_BtGameSpeed);
}

void CharacterManager::setCharMotion(int b) {
    if (!Present(b)) return;
    FighterRecord& f = fighters[b];
    if (f.motion_state == f.shown_motion) return;
    const bool bow = f.stats.weapon_class == kBowClass;
    const WeaponPose& pose = WeaponPoseFor(kPoses, f.motion_state, bow, f.stunned());
    ShowPose(b, pose.frame, pose.weapon, pose.rotation, pose.flipped, pose.drawn);
    f.shown_motion = f.motion_state;
    if ((f.motion_state == kMotionPushBack && !f.stunned()) || f.motion_state == kMotionClash)
        Slash(b);
    if (f.motion_state == kMotionAttackWait) Shoot(b);
}

void CharacterManager::ShowMovePose(int b) {
    if (!Present(b)) return;
    const WeaponPose& pose =
        WeaponPoseFor(kPoses, kMotionMove, fighters[b].stats.weapon_class == kBowClass, false);
    ShowPose(b, pose.frame, pose.weapon, pose.rotation, pose.flipped, pose.drawn);
}

void CharacterManager::CharacterAnimation(int b) {
    if (!Present(b)) return;
    FighterRecord& f = fighters[b];
    if (f.motion_state != kMotionMove) return;
    StepBob(f);
}

void CharacterManager::Shoot(int b) {
    FighterRecord& f = fighters[b];
    f.crit_ready = rules_->CriticalCheck(f.stats.critical - Monster_CriMinus) ? 1 : 0;
    if (f.crit_ready != 0 && f.stats.crit_effect == kHealingKind) return;
    const engine::Vec2 at = Position(b);
    const int variant = b == kFighterKnight ? f.stats.weapon_property : 0;
    auto shot = [&](engine::Vec2 point, float speed, bool piercing) {
        auto p = std::make_unique<ProjectilesManager>();
        p->CreateProjectiles(scene, point, ProjectilesManager::kTravelRight, b, true, variant,
                             piercing, f.stats.weapon_class);
        p->velocity.x = speed;
        if (piercing)
            for (int& h : p->hit_states) h = ProjectilesManager::kHitPierce;
        ProjectilesManager* made = p.get();
        projectiles.push_back(std::move(p));
        return made;
    };
    if (f.skill_mode == 2) {
        const float speeds[3] = {10, 13, 7};
        for (int i = 0; i < 3; ++i)
            shot({at.x + 20, at.y + 36 - 8.0f * static_cast<float>(i)}, speeds[i], false);
        f.skill_mode = 0;
    } else if (f.skill_mode == 3) {
        shot({at.x + 15, at.y + 28}, 11, true)->setScale(2.0f);
        f.skill_mode = 0;
    } else {
        const bool piercing = f.crit_ready != 0 && f.stats.crit_effect == kPenetrationKind;
        const float speed = f.stats.weapon_class == kBowClass ? 12.0f : 9.0f;
        shot({at.x + 15, at.y + 28}, speed, piercing);
    }
}

void CharacterManager::Puff(int b, bool accel) {
    PuffAt(Position(b), accel);
}

void CharacterManager::PuffAt(engine::Vec2 at, bool accel) {
    CEffectManager::get_instance()->AddEffect(
        MakePuff(scene, kFacingRight, {at.x, at.y + 10}, accel));
}

void CharacterManager::Move(int b) {
    FighterRecord& f = fighters[b];
    WalkStyle walk;
    walk.melee = f.sword();
    walk.speed = f.stats.speed;
    walk.creep = f.stats.weapon_class == kBowClass ? 0.2f : 0.1f;
    walk.dust_period = 10;
    walk.dash = f.skill_mode == 1;
    const MotionStep step = StepWalk(f, PartySide(), walk, *rules_, d_GameSpeed, d_BtGameSpeed);
    if (step.puff) PuffAt(step.puff_at, step.puff_fast);
}

void CharacterManager::AttackWait(int b) {
    FighterRecord& f = fighters[b];
    f.walk_gauge = kWalkGaugeStart;
    f.attack_countdown = static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    if (f.motion_state != kMotionDying && f.attack_countdown <= 10) f.motion_state = kMotionAttack;
}

void CharacterManager::Attack(int b) {
    FighterRecord& f = fighters[b];
    if (f.stats.weapon_class != kBowClass && f.stats.weapon_class != kStaffClass) return;
    f.attack_countdown = static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    if (f.attack_countdown >= 1) return;
    f.attack_countdown = kAttackCountdownStart;
    f.motion_state = kMotionMove;
    if (f.crit_ready == 0 || f.stats.crit_effect != kHealingKind) return;
    const FighterRecord& knight = fighters[kFighterKnight];
    const FighterRecord& mercenary = fighters[kFighterMercenary];
    const bool withMercenary = Present(kFighterMercenary);
    const int target = withMercenary
                           ? PartyHealTarget(b_isPVP != 0, b, knight.stats.hp, knight.stats.hp_max,
                                             mercenary.stats.hp, mercenary.stats.hp_max)
                           : kFighterKnight;
    const engine::Vec2 at = Position(target);
    fighters[target].effects.emplace_back(
        HealLife(d_BtGameSpeed),
        PassingPicturesShown() ? std::make_unique<C_st_HealEffect>(
                                     scene, engine::Vec2{at.x + 15, at.y + 18}, kHealingKind)
                               : nullptr,
        StatusEffect::Kind::Heal, f.stats.attack);
}

void CharacterManager::Knockback(int b, bool heavy) {
    FighterRecord& f = fighters[b];
    const BehavierManager& r = *rules_;
    const float gs = d_GameSpeed, bs = d_BtGameSpeed;
    const float accel = static_cast<float>(r.Cri_AccelCheck(f.haste_timer));
    if (f.attack_countdown != kAttackCountdownStart)
        f.attack_countdown =
            static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    const MotionStep step = StepKnockback(f, PartySide(), {gs, bs, accel, 1, 1}, heavy);
    if (step.puff) PuffAt(step.puff_at, false);
    if (step.ended) EndKnockback(b);
}

void CharacterManager::EndKnockback(int b) {
    FighterRecord& f = fighters[b];
    if (f.attack_countdown == kAttackCountdownStart)
        f.motion_state = kMotionMove;
    else
        f.motion_state = f.sword() ? kMotionAttackWait : kMotionAttack;
    f.crit_ready = rules_->CriticalCheck(f.stats.critical - Monster_CriMinus) ? 1 : 0;
}

void CharacterManager::Die(int b) {
    FighterRecord& f = fighters[b];
    StepDeathFlight(f, PartySide(), d_GameSpeed * d_BtGameSpeed, 0);
}
