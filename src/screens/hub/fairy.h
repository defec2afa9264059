#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The two fairies that cross the hub: fairy 0 flies in from the right, turns at the left
// edge and leaves to the right; fairy 1 the mirror way. Touching fairy 0 offers to share the
// game for a potion, touching fairy 1 gives 10 AP.
struct Fairy {
    engine::NodeHandle<engine::Sprite> sprite;  // null while the fairy is away
    engine::Vec2 position{};
    int step = 0;  // -1 flying left, +1 flying right
    float verticalSpeed = 0;
    int phase = 0;  // 0 sinking, 1 rising
    bool turned = false;
    int counter = 0;  // its own ticks: the frame is (counter / 3) mod 8
};

inline constexpr int kFairyDueAgainMinutes = 10;       // after flying off, or after appearing
inline constexpr int kSecondFairyDueAgainMinutes = 3;  // fairy 1 leaving untouched
inline constexpr int kTouchedFairyDueAgainMinutes = 720;
inline constexpr int kFairyAPGift = 10;
inline constexpr float kFairyTouchWidth = 240;
inline constexpr float kFairyTouchHeight = 180;

// Where fairy f starts and how it flies, from three draws of the game's generator taken in
// that order (x spread, y spread, phase).
Fairy LaunchFairy(int f, long drawX, long drawY, long drawPhase);

// One tick of flight on a screen W × H. Returns false when the fairy has left the screen for
// good (the caller removes it and makes it due again).
bool FlyFairy(Fairy& fairy, int f, float W, float H);

// The fairy's touch rectangle, centred on it.
engine::Rect FairyTouchRect(const Fairy& fairy);
