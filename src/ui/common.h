#pragma once

#include <cmath>

#include "platform/engine/geometry.h"
#include "ui/device_wh.h"

// Touch points to layout points. Touches arrive in view coordinates (origin top-left); every
// scene passes them through ComputeXY before testing them against a bounding box.
class Common {
public:
    static float ComputeX(float x) { return std::floor(x); }
    static float ComputeY(float y) { return DeviceWH::WH().y - std::floor(y); }
    static engine::Vec2 ComputeXY(engine::Vec2 p) { return {ComputeX(p.x), ComputeY(p.y)}; }

    // Moves a point by an offset; scenes use it to bring a touch into a centred popup's
    // space, the offset being (W/2 − width/2, H/2 − height/2) for a W × H popup.
    static engine::Vec2 PopupSetupXY(engine::Vec2 a, engine::Vec2 b) {
        return {a.x + b.x, a.y + b.y};
    }

    // Row index of a layout point in a vertical list whose rows run down from the view's top.
    // `View` is the list's scroll view: its position is the view's place, its content size
    // the view size and getContentOffset() the container's position. Callers check the index
    // against their row count (a touch outside the rows gives an index outside it, or -1
    // for a missing view or row height).
    template <class View>
    static int ScrollXY(engine::Vec2 point, View* scrollView, int rowHeight) {
        if (scrollView == nullptr || rowHeight <= 0) return -1;
        float fromTop = scrollView->positionY() + scrollView->contentSize().height - point.y +
                        scrollView->getContentOffset().y;
        return int(std::trunc(fromTop)) / rowHeight;
    }
};
