#pragma once

#include "platform/engine/geometry.h"
#include "screens/hub/tutorial_reveal.h"
#include "ui/common_interface.h"

// The options panel as the hub opens it. The tutorial's arrow stands above the hub's popups,
// so it hides while the panel is open and does not point through it at a building behind;
// the panel's button a touch began on is the panel's until the touch ends.
class HubOptions {
public:
    explicit HubOptions(TutorialReveal& tutorial) : tutorial_(tutorial) {}

    void Open();
    // The back key closes it.
    void Close();
    // Every touch begins with no button of the panel pressed.
    void Unpress() { pressed_ = CommonInterface::kOptionsNone; }
    void TouchBegan(engine::Vec2 point);
    // True when the touch closed the panel.
    bool TouchEnded(engine::Vec2 point);
    // A touch taken away presses nothing; the button it held springs back when the panel is
    // `open`.
    void TouchCancelled(bool open);

private:
    TutorialReveal& tutorial_;
    int pressed_ = CommonInterface::kOptionsNone;
};
