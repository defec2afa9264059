#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"

namespace engine {

// The part of a node's state that movement actions drive, as a plain value no node owns.
// Game rules that move things without a picture (a battle's bodies) keep one, drive it with
// the same actions a node would run, and let the screen copy it onto its sprites.
struct Placement {
    Vec2 position{};
    float rotation = 0;  // degrees, positive turns clockwise
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
};

}  // namespace engine
