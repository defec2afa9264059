#pragma once

#include "platform/engine/director.h"
#include "platform/engine/node.h"

// Whether a popup is still bouncing in. It takes no press meanwhile: the second click of a
// double click (or a doubled Enter) meant for what opened it would land on its buttons
// before the player has seen them.
inline bool PopupStillOpening(const engine::Node* popup) {
    return popup != nullptr && engine::Director::instance().actions().countFor(popup) > 0;
}
