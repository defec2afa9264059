/*
 * Drives the party's fighters through a battle tick as a state machine on motion_state. Tick first
 * shows the motions that differ from shown_motion, and firing hangs on that step, so a state set
 * by a handler later in the tick gets its picture and its shot on the next one. A shooter goes
 * from move to attack wait to attack and back, with attack_countdown running through the last two
 * and through a knockback between them. crit_ready carries the latest critical roll to the end of
 * the attack, where it may become a heal.
 */
#include "battle/character_motion.h"

#include "battle/body_motion.h"
#include "battle/body_walk.h"
#include "battle/damage_rules.h"

namespace {

constexpr int kBowClass = 2;
constexpr int kStaffClass = 3;
constexpr int kHealingKind = 5;
constexpr int kPenetrationKind = 2;
constexpr int kSkillDash = 1;
constexpr int kSkillTripleShot = 2;
constexpr int kSkillGreatShot = 3;

}  // namespace

bool CharacterMotion::RollCritical(int b) const {
    return rules_.CriticalCheck(Fighter(b).stats.critical - roster_.crit_minus);
}

void CharacterMotion::Tick() {
    for (int b = 0; b < kPartyFighters; ++b)
        if (roster_.Present(b)) NewMotion(b);
    for (int b = 0; b < kPartyFighters; ++b)
        if (roster_.Present(b) && Fighter(b).motion_state == kMotionMove) StepBob(Fighter(b));
    // Shots launched by NewMotion above are already with the view here, while the fighters have
    // yet to walk this tick.
    view_.MoveShots();
    for (int b = 0; b < kPartyFighters; ++b) {
        if (!roster_.Present(b)) continue;
        switch (Fighter(b).motion_state) {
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

void CharacterMotion::NewMotion(int b) {
    FighterBody& f = Fighter(b);
    if (f.motion_state == f.shown_motion) return;
    view_.ShowMotion(b);
    f.shown_motion = f.motion_state;
    if ((f.motion_state == kMotionPushBack && !f.stunned()) || f.motion_state == kMotionClash)
        view_.Slash(b);
    if (f.motion_state == kMotionAttackWait) Shoot(b);
}

void CharacterMotion::Shoot(int b) {
    FighterBody& f = Fighter(b);
    f.crit_ready = RollCritical(b) ? 1 : 0;
    // crit_ready stays set for Attack to turn into the heal, and skill_mode is kept, so a triple
    // or great shot is still to come.
    if (f.crit_ready != 0 && f.stats.crit_effect == kHealingKind) return;
    const engine::Vec2 at = f.place.position;
    PartyShot shot;
    shot.shooter = b;
    shot.variant = b == kFighterKnight ? f.stats.weapon_property : 0;
    shot.weapon_class = f.stats.weapon_class;
    if (f.skill_mode == kSkillTripleShot) {
        const float speeds[3] = {10, 13, 7};
        for (int i = 0; i < 3; ++i) {
            // The shots start 36, 28 and 20 above his place, and piercing stays false even on a
            // penetration critical.
            shot.at = {at.x + 20, at.y + 36 - 8.0f * static_cast<float>(i)};
            shot.speed = speeds[i];
            view_.Launch(shot);
        }
        f.skill_mode = 0;
    } else if (f.skill_mode == kSkillGreatShot) {
        shot.at = {at.x + 15, at.y + 28};
        shot.speed = 11;
        shot.piercing = true;
        shot.scale = 2.0f;
        view_.Launch(shot);
        f.skill_mode = 0;
    } else {
        shot.at = {at.x + 15, at.y + 28};
        shot.speed = f.stats.weapon_class == kBowClass ? 12.0f : 9.0f;
        shot.piercing = f.crit_ready != 0 && f.stats.crit_effect == kPenetrationKind;
        view_.Launch(shot);
    }
}

void CharacterMotion::Move(int b) {
    FighterBody& f = Fighter(b);
    WalkStyle walk;
    walk.melee = f.sword();
    walk.speed = f.stats.speed;
    walk.creep = f.stats.weapon_class == kBowClass ? 0.2f : 0.1f;
    walk.dust_period = 10;
    // StepWalk reads the dash for a sword only, and nothing here clears skill_mode, so the dash
    // carries on from tick to tick.
    walk.dash = f.skill_mode == kSkillDash;
    const MotionStep step =
        StepWalk(f, PartySide(), walk, rules_, roster_.game_speed, roster_.battle_speed);
    if (step.puff) view_.Dust(step.puff_at, step.puff_fast);
}

void CharacterMotion::AttackWait(int b) {
    FighterBody& f = Fighter(b);
    f.walk_gauge = kWalkGaugeStart;
    // The cast back to int drops the fraction, so a countdown of 50 at speed 1.5 becomes 48, then
    // 46: it loses 2 a tick.
    f.attack_countdown = static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    if (f.motion_state != kMotionDying && f.attack_countdown <= 10) f.motion_state = kMotionAttack;
}

void CharacterMotion::Attack(int b) {
    FighterBody& f = Fighter(b);
    // A sword's swing is the blow itself; only a shooter counts down to his next shot here.
    if (f.stats.weapon_class != kBowClass && f.stats.weapon_class != kStaffClass) return;
    f.attack_countdown = static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    if (f.attack_countdown >= 1) return;
    // The start value doubles as the mark that no attack is under way; Knockback and EndKnockback
    // test for it.
    f.attack_countdown = kAttackCountdownStart;
    f.motion_state = kMotionMove;
    if (f.crit_ready == 0 || f.stats.crit_effect != kHealingKind) return;
    const FighterBody& knight = Fighter(kFighterKnight);
    int target = kFighterKnight;
    if (roster_.Present(kFighterMercenary)) {
        const FighterBody& mercenary = Fighter(kFighterMercenary);
        target = PartyHealTarget(roster_.duel, b, knight.stats.hp, knight.stats.hp_max,
                                 mercenary.stats.hp, mercenary.stats.hp_max);
    }
    view_.Heal(b, target);
}

void CharacterMotion::Knockback(int b, bool heavy) {
    FighterBody& f = Fighter(b);
    const float gs = roster_.game_speed, bs = roster_.battle_speed;
    const float accel = static_cast<float>(rules_.Cri_AccelCheck(f.haste_timer));
    if (f.attack_countdown != kAttackCountdownStart)
        f.attack_countdown =
            static_cast<int>(static_cast<float>(f.attack_countdown) - f.stats.speed);
    // Haste is read but not run down here, and stun and freeze go in as 1 because StepKnockback
    // does not use them.
    const MotionStep step = StepKnockback(f, PartySide(), {gs, bs, accel, 1, 1}, heavy);
    // StepKnockback puffs only without haste, so the dust is the plain kind.
    if (step.puff) view_.Dust(step.puff_at, false);
    if (step.ended) EndKnockback(b);
}

void CharacterMotion::EndKnockback(int b) {
    FighterBody& f = Fighter(b);
    if (f.attack_countdown == kAttackCountdownStart)
        f.motion_state = kMotionMove;
    else
        f.motion_state = f.sword() ? kMotionAttackWait : kMotionAttack;
    // This roll replaces the one made by Shoot, so a shooter sent back to Attack heals or not by
    // the new result.
    f.crit_ready = RollCritical(b) ? 1 : 0;
}

// motion_state is left alone, so the flight goes on each tick while he is present and dying.
void CharacterMotion::Die(int b) {
    StepDeathFlight(Fighter(b), PartySide(), roster_.game_speed * roster_.battle_speed, 0);
}
