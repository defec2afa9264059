#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/keys.h"
#include "platform/engine/touch.h"

namespace desktop {

// Where the window sends what the player does, and how it runs the game's ticks. The plain
// form hands everything to the director as it comes; a session recorder stands in between
// to write it down (the application provides one for --record).
class GameInput {
public:
    virtual ~GameInput() = default;

    // In view coordinates (design points, origin top-left), between ticks.
    virtual void touch(engine::TouchPhase phase, engine::Vec2 view) = 0;
    virtual void backKey() = 0;
    virtual void key(engine::Key key) = 0;
    virtual void scrollWheel(engine::Vec2 view, engine::Vec2 steps) = 0;
    // A barcode picture dropped on the game outside the camera; false when it is refused.
    virtual bool offerScanPicture(const std::string& path) = 0;
    // Just before the application's own background / foreground hook.
    virtual void enteringBackground() = 0;
    virtual void enteringForeground() = 0;
    // One game tick.
    virtual void tick() = 0;
};

// Straight to the director, as the game is normally played.
class DirectInput : public GameInput {
public:
    void touch(engine::TouchPhase phase, engine::Vec2 view) override;
    void backKey() override;
    void key(engine::Key key) override;
    void scrollWheel(engine::Vec2 view, engine::Vec2 steps) override;
    bool offerScanPicture(const std::string& path) override;
    void enteringBackground() override {}
    void enteringForeground() override {}
    void tick() override;
};

}  // namespace desktop
