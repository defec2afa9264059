#pragma once

#include <optional>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// How a touch that ends is judged to be still on the button it pressed.
enum class PressArea {
    Box,       // the button's box on screen, shown or not
    ShownBox,  // the box, and only while the button is shown
    ListRow,   // a list row's button: the box, and the list did not move under the touch
};

// True when a layout point lies on the box of a button that is shown.
bool OnShownButton(const engine::Node* button, engine::Vec2 point);

// The sprite half of a press, shared by every id type: the click, the 1.1 × grow at
// touch-began and the shrink back at touch-ended. The sprite is held through a handle, so a
// button that goes away under the finger reads empty and acts on nothing.
class PressedSprite {
public:
    static constexpr float kPressScale = 1.1f;

    void hold(engine::Sprite* sprite, PressArea area);
    // Shrinks the sprite back; true when the touch still counts as a tap on it.
    bool letGo(engine::Vec2 point, bool listScrolled);
    // Shrinks the sprite back and forgets it.
    void cancel();
    // Puts the sprite back to its own size at once and forgets it.
    void drop();
    void forget();
    void noteListMoved() { listMoved_ = true; }
    engine::Sprite* sprite() const { return sprite_.get(); }

private:
    engine::NodeHandle<engine::Sprite> sprite_;
    PressArea area_ = PressArea::Box;
    bool listMoved_ = false;
};

// The button a touch is holding down. A scene presses it at touch-began with its own id,
// and at touch-ended gets the id back only when the touch still lies on the same button;
// what each id does stays the scene's.
template <class Id>
class ButtonPress {
public:
    explicit ButtonPress(Id none) : none_(none), id_(none) {}

    // A new touch: nothing is held and the list has not moved.
    void clear() {
        id_ = none_;
        sprite_.forget();
    }
    void press(Id id, engine::Sprite* sprite, PressArea area = PressArea::Box) {
        id_ = id;
        sprite_.hold(sprite, area);
    }
    // The id to act on, or none when nothing was held, the button went away, or the touch
    // left it (or dragged its list).
    std::optional<Id> release(engine::Vec2 point, bool listScrolled = false) {
        const Id id = id_;
        id_ = none_;
        if (id == none_) {
            sprite_.forget();
            return std::nullopt;
        }
        if (!sprite_.letGo(point, listScrolled)) return std::nullopt;
        return id;
    }
    // The touch was taken away: the button shrinks back and nothing acts.
    void cancel() {
        id_ = none_;
        sprite_.cancel();
    }
    // Something else closes what the button belongs to: back to size at once.
    void drop() {
        id_ = none_;
        sprite_.drop();
    }
    void listMoved() { sprite_.noteListMoved(); }

    Id id() const { return id_; }
    engine::Sprite* sprite() const { return sprite_.sprite(); }

private:
    Id none_;
    Id id_;
    PressedSprite sprite_;
};
