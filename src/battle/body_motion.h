#pragma once

#include "battle/actor_state.h"
#include "platform/engine/geometry.h"

// How a body moves on its own place each battle tick: the walk towards the other side, the
// knockback with its stop at the screen's side, and the death flight. Both sides share the
// arithmetic; a side only faces the other way and stops at its own edge. The float
// expressions are the game's own, in its order, so a place moved here lands where the
// battle has always put it.

// Which way a side walks and where its knockback stops.
struct BodySide {
    float facing;      // +1: the party walks right; -1: the monsters walk left
    float stop_x;      // a knockback ends here (the party's wall, the monsters' far edge)
    float puff_every;  // the dust of a knockback every trunc(puff_every / game speed) ticks
};

inline constexpr float kPartyWallX = 30;
inline constexpr float kMonsterEdgeGap = 30;
inline constexpr float kKnockbackDrag = 0.2f;

constexpr BodySide PartySide() {
    return {1, kPartyWallX, 10};
}
constexpr BodySide MonsterSide(float screenWidth) {
    return {-1, screenWidth - kMonsterEdgeGap, 20};
}

// The running speeds of a tick: the game speed, the battle speed and the three status
// factors (haste 2 or 1, stun 0 or 1, freeze 2 or 1).
struct Pace {
    float game = 1, battle = 1;
    float accel = 1, stun = 1, freeze = 1;
};

// What a step left for the screen and the rules to do, in this order: a dust puff where the
// body stood before it moved, then (for a knockback) the end of the knockback.
struct MotionStep {
    bool puff = false;
    engine::Vec2 puff_at{};
    bool puff_fast = false;  // the hasted kind of dust
    bool ended = false;
};

// Every trunc(n) ticks; a count below 1 (never with the game's speeds) means every tick.
inline bool EveryTicks(int counter, float n) {
    const int ticks = static_cast<int>(n);
    return ticks < 1 || counter % ticks == 0;
}

// A walking step forward by `stride` (already scaled by the pace). x + s and x - s are the
// same floats as x + (+1 × s) and x + (-1 × s): the facing only flips the sign.
inline void StepForward(ActorState& a, const BodySide& side, float stride) {
    a.place.position.x += side.facing * stride;
}

// One tick of a knockback, light or `heavy`: the body slides back by its knockback speed,
// which drags down every tick, until it stops, or it stands against its stop, where a
// heavy push (or a light one that has run out, unless stunned) ends at once.
MotionStep StepKnockback(ActorState& a, const BodySide& side, const Pace& pace, bool heavy);

// The bob of a body on the move: every 6th tick it rises or sinks by 2, up on phases 0 and
// 2 of four, down on 1 and 3. Returns the phase when it bobbed this tick, else -1.
inline constexpr int kBobTicks = 6;
inline constexpr float kBob = 2;
inline int StepBob(ActorState& a) {
    ++a.bob_counter;
    if (a.bob_counter % kBobTicks != 0) return -1;
    const int phase = (a.bob_counter / kBobTicks) % 4;
    a.place.position.y += phase == 0 || phase == 2 ? kBob : -kBob;
    return phase;
}

// One tick of a dying body's flight back and up; a monster also spins by `spin` degrees.
inline void StepDeathFlight(ActorState& a, const BodySide& side, float step, float spin) {
    if (spin != 0) a.place.rotation += spin;
    a.place.position.x -= side.facing * (static_cast<float>(a.die_velocity_x) * step);
    a.place.position.y += static_cast<float>(a.die_velocity_y) * step;
}
