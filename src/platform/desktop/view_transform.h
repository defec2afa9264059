#pragma once

#include "platform/engine/geometry.h"

namespace desktop {

// Where the 568 × 320 design screen lands in a pixel target: a uniform scale and an offset,
// so a resized window shows the whole screen centred with bars on the two free sides.
struct ViewTransform {
    float pixelsPerPoint = 1;
    float offsetX = 0;  // pixels left of the design screen
    float offsetY = 0;  // pixels above it

    // A target of exactly the design size times `scale`.
    static ViewTransform forScale(int scale);
    // The largest picture of the design screen that fits a target, centred.
    static ViewTransform letterbox(int targetWidth, int targetHeight);

    // Design space (origin bottom-left, y up) to target pixels (origin top-left, y down).
    engine::Affine designToPixels() const;
    // Target pixels to view coordinates (design points, origin top-left), as touches carry.
    engine::Vec2 pixelsToView(float px, float py) const;
    // A mouse position in window units to view coordinates, for a window of `windowW` ×
    // `windowH` units drawn on `pixelW` × `pixelH` pixels (more pixels than units on a
    // high-density screen). Every pointer position goes through here.
    engine::Vec2 windowToView(float x, float y, int windowW, int windowH, int pixelW,
                              int pixelH) const;
    // The design screen's rectangle in target pixels, rounded outwards.
    void screenPixels(int& x, int& y, int& w, int& h) const;
};

}  // namespace desktop
