#pragma once

#include <optional>
#include <string>

namespace engine {

// The keyboard keys the game itself answers. Each stands for a touch on a button the screen
// already has, so a screen answers a key by pressing that button (Director::queuePress) and
// the touch's own rules decide. Escape is not among them: it is the back key.
enum class Key {
    Space,
    P,
    One,
    Two,
    Three,
    H,
    S,
    Return,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
};

// The key's name in a script ("SPACE", "1", "RETURN", "PAGEUP"), and back.
const char* keyName(Key key);
std::optional<Key> keyNamed(const std::string& name);

}  // namespace engine
