#pragma once

#include "platform/engine/geometry.h"

class ListScrollView;

// The row under a layout point of a list whose rows stand `rowPitch` apart, or -1 when the
// point lies outside the list's window or below its last of `rowCount` rows. Scenes then test
// that row's own buttons.
int ListRowAt(ListScrollView* list, engine::Vec2 point, int rowPitch, int rowCount);
