/*
 * Works out the scale and offset that place the design screen in a pixel target, and converts
 * points between the two. A transform comes from forScale() or letterbox(); drawing then uses
 * designToPixels() and screenPixels(), while pointer positions go through windowToView(). Only
 * designToPixels() flips the y axis.
 */
#include "platform/desktop/view_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/director.h"

namespace desktop {

using engine::kDesignHeight;
using engine::kDesignWidth;

ViewTransform ViewTransform::forScale(int scale) {
    ViewTransform v;
    v.pixelsPerPoint = float(std::max(scale, 1));
    return v;
}

ViewTransform ViewTransform::letterbox(int targetWidth, int targetHeight) {
    ViewTransform v;
    // The smaller ratio fits both sides: 1280 × 720 gives min(2.254, 2.25) = 2.25, with offsets 1
    // and 0.
    float fit = std::min(float(targetWidth) / kDesignWidth, float(targetHeight) / kDesignHeight);
    // Keeps the scale above zero for an empty target, since pixelsToView() divides by it.
    v.pixelsPerPoint = std::max(fit, 1e-3f);
    v.offsetX = std::floor((float(targetWidth) - kDesignWidth * v.pixelsPerPoint) / 2);
    v.offsetY = std::floor((float(targetHeight) - kDesignHeight * v.pixelsPerPoint) / 2);
    return v;
}

engine::Affine ViewTransform::designToPixels() const {
    engine::Affine t;
    t.a = pixelsPerPoint;
    t.d = -pixelsPerPoint;
    t.tx = offsetX;
    // Puts design y 0 at the bottom edge and the full design height at offsetY.
    t.ty = offsetY + kDesignHeight * pixelsPerPoint;
    return t;
}

engine::Vec2 ViewTransform::pixelsToView(float px, float py) const {
    return {(px - offsetX) / pixelsPerPoint, (py - offsetY) / pixelsPerPoint};
}

engine::Vec2 ViewTransform::windowToView(float x, float y, int windowW, int windowH, int pixelW,
                                         int pixelH) const {
    const float px = x * float(pixelW) / float(std::max(windowW, 1));
    const float py = y * float(pixelH) / float(std::max(windowH, 1));
    return pixelsToView(px, py);
}

void ViewTransform::screenPixels(int& x, int& y, int& w, int& h) const {
    x = int(std::floor(offsetX));
    y = int(std::floor(offsetY));
    w = int(std::ceil(kDesignWidth * pixelsPerPoint));
    h = int(std::ceil(kDesignHeight * pixelsPerPoint));
}

}  // namespace desktop
