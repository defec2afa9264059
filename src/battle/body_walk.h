#pragma once

#include "battle/body_motion.h"

class BehavierManager;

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
MotionStep StepWalk(ActorState& a, const BodySide& side, const WalkStyle& walk,
                    const BehavierManager& rules, float gameSpeed, float battleSpeed);
