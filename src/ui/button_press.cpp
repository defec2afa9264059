/*
 * Carries the sprite side of a press from hold() to letGo(), cancel() or drop(). Holding plays the
 * click and enlarges the sprite; letGo and cancel animate it back to size, while drop sets the
 * size at once. All three call forget(), so nothing of one press is left for the next.
 */
#include "ui/button_press.h"

#include "ui/animation_manager.h"
#include "ui/button_sound.h"
#include "ui/item_popups.h"

namespace {

constexpr double kShrinkSeconds = 0.2;

}  // namespace

bool OnShownButton(const engine::Node* button, engine::Vec2 point) {
    return button != nullptr && button->isVisible() && HitsButton(button, point);
}

void PressedSprite::hold(engine::Sprite* sprite, PressArea area) {
    PlayButtonSound();
    sprite_ = sprite;
    area_ = area;
    // The growth is relative to the present scale, so a sprite at 1.0 goes to 1.1.
    if (sprite != nullptr) sprite->setScale(sprite->scale() * kPressScale);
}

bool PressedSprite::letGo(engine::Vec2 point, bool listScrolled) {
    // These are copied out first because forget() resets the fields that the verdict below depends
    // on.
    engine::Sprite* sprite = sprite_.get();
    const PressArea area = area_;
    const bool listMoved = listMoved_;
    forget();
    if (sprite == nullptr) return false;  // the button went away under the finger
    sprite->runAction(AnimationManager::get_instance()->ScaleBtoS(kShrinkSeconds, 1.0f));
    switch (area) {
        case PressArea::Box:
            return HitsButton(sprite, point);
        case PressArea::ShownBox:
            return OnShownButton(sprite, point);
        case PressArea::ListRow:
            // Either sign of movement spoils the tap: the one noted during the touch or the one
            // the caller reports at its end.
            return HitsButton(sprite, point) && !listMoved && !listScrolled;
    }
    return false;
}

void PressedSprite::cancel() {
    if (engine::Sprite* sprite = sprite_.get())
        sprite->runAction(AnimationManager::get_instance()->ScaleBtoS(kShrinkSeconds, 1.0f));
    forget();
}

void PressedSprite::drop() {
    if (engine::Sprite* sprite = sprite_.get()) sprite->setScale(1.0f);
    forget();
}

void PressedSprite::forget() {
    sprite_.reset();
    area_ = PressArea::Box;
    listMoved_ = false;
}
