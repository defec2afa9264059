/*
 * Slides a knocked-back body towards its stop one tick at a time and holds it there until the
 * knockback may end.
 */
#include "battle/body_motion.h"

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
        // Stun holds the knockback open after the speed has run out.
        step.ended = a.knockback_speed <= 0 && a.stun_timer < 1;
        return step;
    }
    // One slide can overshoot the stop, so the next tick puts the body back: with stop 30, speed
    // 4.5 and pace 1, x 31 goes to 26.5, then 30.
    x = side.stop_x;
    a.knockback_speed -= drag;
    if ((a.stun_timer < 1 && a.knockback_speed <= 0) || heavy) {
        a.knockback_speed = 0;
        step.ended = true;
    }
    return step;
}
