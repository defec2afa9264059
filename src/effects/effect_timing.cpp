/*
 * Reads the current battle speed on each call, floored at 1.
 */
#include "effects/effect_timing.h"

#include "state/game_state.h"

float EffectSpeed() {
    return d_BtGameSpeed >= 1.0f ? d_BtGameSpeed : 1.0f;
}

int EffectFrameSpeed() {
    return int(EffectSpeed());
}
