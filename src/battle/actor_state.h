#pragma once

#include <cstdint>

#include "platform/engine/placement.h"

// Motion states, the same numbers on both sides of a battle.
inline constexpr int kMotionMove = 1;
inline constexpr int kMotionAttack = 2;
inline constexpr int kMotionHurt = 3;  // light knockback
inline constexpr int kMotionDying = 4;
inline constexpr int kMotionPushBack = 5;  // heavy knockback without damage
inline constexpr int kMotionAttackWait = 6;
inline constexpr int kMotionClash = 8;  // heavy knockback of two melee bodies

// Hit kinds, the first argument of the two damage operations.
inline constexpr int kHitRanged = 3;  // a projectile or a meteor: damage, light knockback
inline constexpr int kHitPush = 5;    // a push-back without damage
inline constexpr int kHitClash = 8;   // two melee bodies: damage, heavy knockback

// Ticks a walking actor drains before it shoots, and the countdown of its attack pose.
inline constexpr float kWalkGaugeStart = 240;
inline constexpr int kAttackCountdownStart = 30;

// What every actor of a battle carries besides its fighting values: where its body stands,
// its motion, the speed of its next knockback and its status timers, whichever side it
// fights on. Timers go below zero freely; every rule asks only whether one is greater than 0.
struct ActorState {
    // The body's place in the battle layer's space (its feet) and its turn. The rules move
    // it; the screen copies it onto the body's picture once they have moved.
    engine::Placement place;
    // The actor takes part in the battle: its body was placed (a body whose picture is
    // missing is never placed, and its slot sits the battle out).
    bool present = false;
    uint8_t crit_ready = 0;  // the next blow is a critical hit
    int motion_state = 0;
    int shown_motion = 0;  // the motion whose frames are on screen
    float knockback_speed = 0;
    int haste_timer = 0;  // lowered while walking: movement and knockback run twice as fast
    int stun_timer = 0;
    int freeze_timer = 0;
    int guard_break_timer = 0;
    int curse_timer = 0;
    float walk_gauge = kWalkGaugeStart;
    int attack_countdown = kAttackCountdownStart;
    int bob_counter = 0;
    int move_effect_counter = 0;
    int die_velocity_x = 0;
    int die_velocity_y = 0;

    bool dying() const { return motion_state == kMotionDying; }
    bool stunned() const { return stun_timer >= 1; }
};

// The four timers the battle lowers by the battle speed every running tick.
void LowerStatusTimers(ActorState& actor, float battleSpeed);
