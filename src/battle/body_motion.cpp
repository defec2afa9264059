#include "battle/body_motion.h"

namespace {

constexpr float kWallX = 30;
constexpr float kEdgeGap = 30;
constexpr float kKnockbackDrag = 0.2f;

}  // namespace

BodySide PartySide() {
    return {1, kWallX, 10};
}

BodySide MonsterSide(float screenWidth) {
    return {-1, screenWidth - kEdgeGap, 20};
}

bool EveryTicks(int counter, float n) {
    const int ticks = static_cast<int>(n);
    return ticks < 1 || counter % ticks == 0;
}

// x + s and x - s are the same floats as x + (+1 × s) and x + (-1 × s): the facing only
// flips the sign.
void StepForward(ActorState& a, const BodySide& side, float stride) {
    a.place.position.x += side.facing * stride;
}

MotionStep StepKnockback(ActorState& a, const BodySide& side, const Pace& pace, bool heavy) {
    MotionStep step;
    const float drag = kKnockbackDrag * pace.game * pace.battle * pace.accel;
    float& x = a.place.position.x;
    const bool beforeStop = side.facing > 0 ? x > side.stop_x : x < side.stop_x;
    if (beforeStop) {
        if (!a.stunned() && a.haste_timer <= 0) {
            ++a.move_effect_counter;
            if (EveryTicks(a.move_effect_counter, side.puff_every / pace.game)) {
                step.puff = true;
                step.puff_at = a.place.position;
            }
        }
        x -= side.facing * (a.knockback_speed * pace.game * pace.battle * pace.accel);
        if (a.knockback_speed > 0)
            a.knockback_speed -= drag;
        else
            a.knockback_speed = 0;
        step.ended = a.knockback_speed <= 0 && a.stun_timer < 1;
        return step;
    }
    x = side.stop_x;
    a.knockback_speed -= drag;
    if ((a.stun_timer < 1 && a.knockback_speed <= 0) || heavy) {
        a.knockback_speed = 0;
        step.ended = true;
    }
    return step;
}

void StepDeathFlight(ActorState& a, const BodySide& side, float step, float spin) {
    if (spin != 0) a.place.rotation += spin;
    a.place.position.x -= side.facing * (static_cast<float>(a.die_velocity_x) * step);
    a.place.position.y += static_cast<float>(a.die_velocity_y) * step;
}
