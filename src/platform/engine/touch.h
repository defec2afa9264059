#pragma once

#include "platform/engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch; `location` is in view coordinates: design points with the origin top-left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};

// One turn of a mouse wheel (or a two-finger swipe on a touchpad) over the view. `location` is
// where the pointer is, in view coordinates like a touch; `steps` counts wheel notches, y
// positive when turned away from the player (towards the top of a list), x positive to the
// right.
struct ScrollWheel {
    Vec2 location;
    Vec2 steps;
};

}  // namespace engine
