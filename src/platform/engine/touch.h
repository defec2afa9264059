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

}  // namespace engine
