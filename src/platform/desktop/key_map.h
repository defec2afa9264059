#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/keys.h"

namespace desktop {

// What a key pressed in the window does. The game's keys go to the game as key events; the
// back key as the back key; the window keeps full screen and quitting for itself.
struct KeyAction {
    enum Kind { None, Back, GameKey, FullScreen, Quit };
    Kind kind = None;
    engine::Key key = engine::Key::Space;  // for GameKey
};

// Ctrl+Q quits; without Ctrl (or Alt, or the system key) a key is the game's. A key held
// down repeats only where holding means "more of the same": the list's arrows and pages.
KeyAction KeyActionFor(SDL_Keycode code, Uint16 modifiers, bool repeat);

}  // namespace desktop
