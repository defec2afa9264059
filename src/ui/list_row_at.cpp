#include "ui/list_row_at.h"

#include "ui/common.h"
#include "ui/list_scroll_view.h"

int ListRowAt(ListScrollView* list, engine::Vec2 point, int rowPitch, int rowCount) {
    if (list == nullptr) return -1;
    // Rows scrolled out of the window are still laid out there: only the window takes touches.
    const engine::Rect window{{list->positionX(), list->positionY()}, list->getViewSize()};
    if (!window.contains(point)) return -1;
    const int index = Common::ScrollXY(point, list, rowPitch);
    return index >= 0 && index < rowCount ? index : -1;
}
