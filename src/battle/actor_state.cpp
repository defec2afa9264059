/*
 * Lowers four of an actor's status timers by the battle speed.
 */
#include "battle/actor_state.h"

namespace {
// Truncates toward zero: 5 less 1.5 gives 3.
int Lowered(int timer, float by) {
    return static_cast<int>(static_cast<float>(timer) - by);
}
}  // namespace

void LowerStatusTimers(ActorState& actor, float battleSpeed) {
    actor.stun_timer = Lowered(actor.stun_timer, battleSpeed);
    actor.curse_timer = Lowered(actor.curse_timer, battleSpeed);
    actor.guard_break_timer = Lowered(actor.guard_break_timer, battleSpeed);
    actor.freeze_timer = Lowered(actor.freeze_timer, battleSpeed);
}
