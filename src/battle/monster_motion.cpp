/*
 * Runs one tick of a monster's or duel enemy's motion as a state machine kept in the body's
 * motion_state. Step lets NewMotion show a state that has just changed, bobs the body, then hands
 * the tick to the handler of the current state. When a handler changes motion_state, the new state
 * is shown and run on the next tick, once NewMotion finds it different from shown_motion.
 * attack_countdown and crit_ready carry an attack through the wait, the strike and any knockback
 * between them.
 */
#include "battle/monster_motion.h"

#include <cassert>

#include "battle/body_walk.h"
#include "battle/damage_rules.h"
#include "battle/shot_flight.h"

namespace {

constexpr int kHealingKind = 5;
constexpr int kPenetrationKind = 2;
constexpr int kBreathCountdown = 20;
constexpr int kFirstBreath = 19;
constexpr int kLongBreathEnd = -20;  // a Hard boss breathes twice as long

}  // namespace

// A body with its own checker rolls by it; the others share the rules given to the constructor.
const BehavierManager& MonsterMotion::Rules(int k) const {
    const MonsterBody& m = Slot(k);
    return m.checker ? *m.checker : rules_;
}

bool MonsterMotion::RollCritical(int k) const {
    return Rules(k).CriticalCheck(Slot(k).critical - roster_.crit_minus);
}

int MonsterMotion::Step(int k) {
    assert(roster_.Present(k));
    // This comes before the switch so that a body entering the wait launches its shot before
    // AttackWait first lowers the countdown.
    NewMotion(k);
    MonsterBody& m = Slot(k);
    const int bob = m.dying() ? -1 : StepBob(m);
    switch (m.motion_state) {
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
    return bob;
}

void MonsterMotion::NewMotion(int k) {
    MonsterBody& m = Slot(k);
    if (m.motion_state == m.shown_motion) return;
    m.shown_motion = m.motion_state;
    view_.ShowMotion(k);
    if (m.motion_state != kMotionAttackWait) return;
    // A duel enemy readies its shot whatever its weapon; its rules decide later whether it
    // flies.
    if (roster_.duel || IsShootingAttackKind(m.attack_kind)) Shoot(k);
}

void MonsterMotion::Shoot(int k) {
    MonsterBody& m = Slot(k);
    const bool duel = roster_.duel;
    // The roll is stored because Attack needs the same answer when the countdown runs out.
    m.crit_ready = RollCritical(k) ? 1 : 0;
    const int healKind = duel ? m.crit_effect : m.attack_kind;
    // A healing critical lets no shot go; for a shooting kind, Attack turns it into a heal later.
    if (m.crit_ready != 0 && healKind == kHealingKind) return;
    ShotLaunch shot;
    shot.shooter = k;
    shot.at = {m.place.position.x - 15, m.place.position.y + 28};
    shot.variant = duel ? m.weapon_property : m.boss_property;
    shot.piercing =
        m.crit_ready != 0 && (duel ? m.crit_effect == kPenetrationKind : m.attack_kind == 2);
    shot.kind = m.attack_kind;
    if (shot.piercing) {
        shot.sets_hits = true;
        shot.hits.fill(ShotFlight::kHitPierce);
    }
    view_.Launch(shot);
}

void MonsterMotion::Move(int k) {
    MonsterBody& m = Slot(k);
    WalkStyle walk;
    walk.melee = IsMeleeAttackKind(m.attack_kind);
    walk.speed = m.speed;
    walk.creep = m.attack_kind == 2 ? 0.2f : 0.1f;
    walk.dust_period = 20;
    const MotionStep step =
        StepWalk(m, side_, walk, Rules(k), roster_.game_speed, roster_.battle_speed);
    if (step.puff) view_.Dust(step.puff_at, step.puff_fast);
}

void MonsterMotion::AttackWait(int k) {
    MonsterBody& m = Slot(k);
    m.walk_gauge = kWalkGaugeStart;
    // The cast drops the fraction: at speed 0.5 a countdown of 15 becomes 14.5, then 14, the same
    // as at speed 1.
    m.attack_countdown = static_cast<int>(static_cast<float>(m.attack_countdown) - m.speed);
    if (m.dying()) return;
    if (IsBreathAttackKind(m.attack_kind)) {
        if (m.attack_countdown <= kBreathCountdown) {
            m.motion_state = kMotionAttack;
            // Breathe recognises its first particle by the exact count 19, so the countdown must
            // start from 20. At speed 3 a wait could go from 21 to 18 and skip that count without
            // this reset.
            m.attack_countdown = kBreathCountdown;
        }
    } else if (m.attack_countdown <= 10) {
        m.motion_state = kMotionAttack;
    }
}

void MonsterMotion::Attack(int k) {
    MonsterBody& m = Slot(k);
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
        // The start value also means that no attack is under way; EndKnockback tests for it.
        m.attack_countdown = kAttackCountdownStart;
        m.crit_ready = RollCritical(k) ? 1 : 0;
        return;
    }
    if (m.attack_countdown > 0) return;
    m.motion_state = kMotionMove;
    m.attack_countdown = kAttackCountdownStart;
    const int healKind = roster_.duel ? m.crit_effect : m.attack_kind;
    if (m.crit_ready != 0 && healKind == kHealingKind) HealWeakest(k);
}

void MonsterMotion::HealWeakest(int k) {
    // The healer is the target in a duel, and also when the search below finds nobody.
    int target = k;
    if (!roster_.duel) {
        float weakest = 0;
        bool found = false;
        for (int i = 0; i < kEncounterSlots; ++i) {
            if (!roster_.Present(i)) continue;
            const MonsterBody& s = Slot(i);
            // Skipping a maximum of zero or less also keeps the division below valid.
            if (s.dying() || s.hp_max <= 0) continue;
            const float share = s.hp / s.hp_max;
            // Shares are compared, not hit points, and the strict test leaves a tie with the lower
            // slot.
            if (!found || share < weakest) {
                weakest = share;
                target = i;
                found = true;
            }
        }
    }
    view_.Heal(k, target);
}

void MonsterMotion::Breathe(int k) {
    MonsterBody& m = Slot(k);
    m.walk_gauge = kWalkGaugeStart;
    m.attack_countdown -= 1;
    ShotLaunch shot;
    shot.shooter = k;
    shot.at = {m.place.position.x - 95, m.place.position.y + 72};
    shot.variant = m.boss_property;
    shot.piercing = true;
    shot.kind = m.attack_kind;
    // The first particle may hit each fighter once; the rest no longer hit the knight and hit
    // the mercenary at most once.
    const bool first = m.attack_countdown == kFirstBreath;
    shot.sets_hits = true;
    shot.hits = {first ? ShotFlight::kHitPierce : ShotFlight::kHitDone, ShotFlight::kHitPierce,
                 ShotFlight::kHitPierce};
    view_.Launch(shot);
    // One particle leaves per tick, whatever m.speed is: counts 19 down to 0 give 20 particles,
    // and 19 down to -20 give 40.
    const int end = m.boss_property == kPropertyStrong ? kLongBreathEnd : 0;
    if (m.attack_countdown > end) return;
    m.motion_state = kMotionMove;
    m.crit_ready = RollCritical(k) ? 1 : 0;
    m.attack_countdown = kAttackCountdownStart;
}

void MonsterMotion::Knockback(int k, bool heavy) {
    MonsterBody& m = Slot(k);
    const float gs = roster_.game_speed, bs = roster_.battle_speed;
    const float accel = static_cast<float>(Rules(k).Cri_AccelCheck(m.haste_timer));
    const MotionStep step = StepKnockback(m, side_, {gs, bs, accel, 1, 1}, heavy);
    if (step.puff) view_.Dust(step.puff_at, false);
    if (step.ended) EndKnockback(k);
}

void MonsterMotion::EndKnockback(int k) {
    MonsterBody& m = Slot(k);
    // A body hit outside an attack walks on. One hit during an attack resumes it with the
    // countdown it had; a shooter goes straight to the attack, because entering the wait again
    // would make NewMotion launch a second shot.
    if (m.attack_countdown == kAttackCountdownStart)
        m.motion_state = kMotionMove;
    else
        m.motion_state = IsShootingAttackKind(m.attack_kind) ? kMotionAttack : kMotionAttackWait;
    // This roll replaces the one made before the knock.
    m.crit_ready = RollCritical(k) ? 1 : 0;
}

void MonsterMotion::Die(int k) {
    MonsterBody& m = Slot(k);
    // Nothing here leaves the dying state, so the flight goes on for as long as the slot is
    // stepped.
    view_.ShowDying(k);
    StepDeathFlight(m, side_, roster_.game_speed * roster_.battle_speed, roster_.game_speed * 10);
}
