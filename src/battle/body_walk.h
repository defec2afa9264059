#pragma once

#include "battle/body_motion.h"
#include "encounters/behavier_manager.h"

// How a body walks towards the other side. A melee body strides at its own speed and raises
// dust as it goes; a shooter creeps and drains its walk gauge until it stops to shoot.
struct WalkStyle {
    bool melee = false;
    float speed = 0;      // the actor's own speed
    float creep = 0.1f;   // a shooter's creep a tick before the speeds
    int dust_period = 0;  // a melee body's dust every trunc(period / haste) / game speed ticks
    // The knight's dash: a fixed stride of trunc(12 / freeze) times the game speed and the
    // stun, whatever the battle speed and the haste; its dust is the fast kind.
    bool dash = false;
};

// One tick of a body in its walking motion: its haste runs down by one, then it steps (or
// creeps and drains its gauge, turning to wait for its shot once the gauge is down to 10).
// The step's puff, if any, is where the body stood before it moved; puff_fast asks for the
// hasted kind.
// Inline: it runs for every walking body every tick.
inline MotionStep StepWalk(ActorState& a, const BodySide& side, const WalkStyle& walk,
                           const BehavierManager& rules, float gameSpeed, float battleSpeed) {
    MotionStep step;
    const float gs = gameSpeed, bs = battleSpeed;
    a.haste_timer -= 1;
    const int haste = rules.Cri_AccelCheck(a.haste_timer);
    const float accel = static_cast<float>(haste);
    const float stun = static_cast<float>(rules.Cri_StunCheck(a.stun_timer));
    const float freeze = static_cast<float>(rules.Cri_FreezeCheck(a.freeze_timer));
    if (walk.melee) {
        ++a.move_effect_counter;
        const float every = static_cast<float>(walk.dust_period / haste) / gs;
        if (EveryTicks(a.move_effect_counter, every) && a.motion_state == kMotionMove) {
            step.puff = true;
            step.puff_at = a.place.position;
            step.puff_fast = walk.dash || a.haste_timer > 0;
        }
        if (!walk.dash)
            StepForward(a, side, walk.speed / freeze * gs * bs * accel * stun);
        else
            StepForward(a, side, static_cast<float>(static_cast<int>(12 / freeze)) * gs * stun);
        return step;
    }
    a.walk_gauge -= walk.speed * gs * bs * accel * stun;
    if (a.motion_state != kMotionHurt && a.motion_state != kMotionDying && a.walk_gauge <= 10)
        a.motion_state = kMotionAttackWait;
    StepForward(a, side, walk.creep / freeze * gs * bs * accel * stun);
    return step;
}
