/*
 * Runs the party's side of a battle tick and draws what comes of it. WhatAction copies the global
 * battle settings into the roster and ticks the motion rules over it, handing them this manager.
 * The other methods turn a fighter's state into a weapon pose, and add shots, dust and heal
 * effects to the scene.
 */
#include "actors/character_manager.h"
#include "actors/weapon_pose.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "effects/status_effects.h"
#include "platform/engine/director.h"
#include "state/game_state.h"

namespace {

// Any other weapon class is posed as not a bow.
constexpr int kBowClass = 2;
constexpr int kHealingKind = 5;  // the heal status's picture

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
    // These copies come before Tick, which would otherwise run on the previous call's settings.
    roster_.duel = b_isPVP != 0;
    roster_.game_speed = d_GameSpeed;
    roster_.battle_speed = d_BtGameSpeed;
    roster_.crit_minus = Monster_CriMinus;
    CharacterMotion(roster_, *rules_, *this).Tick();
}

void CharacterManager::ProjectilesAnimation() {
    for (auto& p : projectiles) p->MovePartyShot(d_GameSpeed, d_BtGameSpeed);
}

// Launch adds shots without setting this flag, so they stay put while it is false.
void CharacterManager::MoveShots() {
    if (has_projectile_list) ProjectilesAnimation();
}

void CharacterManager::ShowMotion(int b) {
    const FighterRecord& f = fighters[b];
    const bool bow = f.stats.weapon_class == kBowClass;
    const WeaponPose& pose = WeaponPoseFor(kPoses, f.motion_state, bow, f.stunned());
    ShowPose(b, pose.frame, pose.weapon, pose.rotation, pose.flipped, pose.drawn);
}

void CharacterManager::ShowMovePose(int b) {
    if (!Present(b)) return;
    // The move state and the false for stunned are fixed, so the fighter's real state has no say.
    const WeaponPose& pose =
        WeaponPoseFor(kPoses, kMotionMove, fighters[b].stats.weapon_class == kBowClass, false);
    ShowPose(b, pose.frame, pose.weapon, pose.rotation, pose.flipped, pose.drawn);
}

void CharacterManager::Launch(const PartyShot& shot) {
    auto p = std::make_unique<ProjectilesManager>();
    p->CreateProjectiles(scene, shot.at, ProjectilesManager::kTravelRight, shot.shooter, true,
                         shot.variant, shot.piercing, shot.weapon_class);
    p->velocity.x = shot.speed;
    // Marks every hit entry as piercing, replacing what CreateProjectiles left there.
    if (shot.piercing)
        for (int& h : p->hit_states) h = ProjectilesManager::kHitPierce;
    if (shot.scale != 1) p->setScale(shot.scale);
    // The list takes ownership and leaves p null, so all set-up comes before this.
    projectiles.push_back(std::move(p));
}

void CharacterManager::Dust(engine::Vec2 at, bool fast) {
    CEffectManager::get_instance()->AddEffect(
        MakePuff(scene, kFacingRight, {at.x, at.y + 10}, fast));
}

// The amount comes from the healer's attack, the place from the target: at {100, 50} the picture
// goes to {115, 68}. With pictures off the effect is still added, with a null picture.
void CharacterManager::Heal(int healer, int target) {
    const engine::Vec2 at = Position(target);
    fighters[target].effects.emplace_back(
        HealLife(d_BtGameSpeed),
        PassingPicturesShown() ? std::make_unique<C_st_HealEffect>(
                                     scene, engine::Vec2{at.x + 15, at.y + 18}, kHealingKind)
                               : nullptr,
        StatusEffect::Kind::Heal, fighters[healer].stats.attack);
}
