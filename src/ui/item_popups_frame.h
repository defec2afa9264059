#pragma once

#include <functional>
#include <string>

#include "ui/item_parts.h"
#include "ui/item_popups.h"

// Inside the item popups: opening and closing the shared frame.

inline constexpr int kPopupDimmerZ = 9;
inline constexpr int kPopupZ = 10;
inline constexpr int kPopupContentZ = 11;

ItemPopupSet& MutableItemPopups();

// Puts the dimmer (anchored as given, opacity 100) and the popup picture centred on the
// screen over `parent`, the picture bouncing in from scale 0. `forget` runs when the picture
// dies with its scene while the popup is still open. False, with nothing added, without a
// parent or a picture.
bool OpenPopupFrame(ItemPopupFrame& frame, engine::Node* parent, const std::string& picture,
                    engine::Vec2 dimmerAnchor, std::function<void()> forget);
// Takes the dimmer and the picture (with everything on it) off their parent.
void RemovePopupFrame(const ItemPopupFrame& frame);

template <class Pieces>
bool OpenPopup(Pieces& pieces, engine::Node* parent, const std::string& picture,
               engine::Vec2 dimmerAnchor = kCentre) {
    pieces = Pieces{};
    return OpenPopupFrame(pieces, parent, picture, dimmerAnchor, [&pieces] { pieces = Pieces{}; });
}

// Every handle is cleared before the pieces go; closing a popup that is not open does nothing.
template <class Pieces>
void ClosePopup(Pieces& pieces) {
    if (!pieces.isOpen()) return;
    const ItemPopupFrame frame = pieces;
    pieces = Pieces{};
    RemovePopupFrame(frame);
}
