#pragma once

// The battle speed an effect takes its timing from when it is made: action durations are
// divided by it, frame counts by its integer part. The speed is 1, 2 or 3; anything below 1
// (never set by the game) counts as 1 so no duration or count divides by zero.
float EffectSpeed();
int EffectFrameSpeed();
