/*
 * Runs one tick of the walk: haste is counted down first, then the status factors scale either a
 * melee stride with its dust or a shooter's creep, whose gauge decides when he stops.
 */
#include "battle/body_walk.h"

#include "encounters/behavier_manager.h"

MotionStep StepWalk(ActorState& a, const BodySide& side, const WalkStyle& walk,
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
        // The period is cut twice, by integer division here and by EveryTicks: period 10, haste 2
        // and game speed 2 give 5, then 2.5, so dust every 2 ticks.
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
    // Freeze slows the creep below but not this drain, so a frozen shooter stops just as soon,
    // having covered less ground.
    a.walk_gauge -= walk.speed * gs * bs * accel * stun;
    if (a.motion_state != kMotionHurt && a.motion_state != kMotionDying && a.walk_gauge <= 10)
        a.motion_state = kMotionAttackWait;
    StepForward(a, side, walk.creep / freeze * gs * bs * accel * stun);
    return step;
}
