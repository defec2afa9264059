/*
 * Decides what a key press means to the window, keeping no state, so the answer depends on the
 * arguments alone. Modifiers are judged first, then the window's own keys, and last the table of
 * game keys. A key that passes through all of these unmatched gives the None action.
 */
#include "platform/desktop/key_map.h"

#include <array>
#include <utility>

namespace desktop {
namespace {

// Keypad digits and the other two Enter keys share a game key with their main counterparts. The
// declared size must match the rows: too few would leave zeroed pairs that match SDLK_UNKNOWN.
constexpr std::array<std::pair<SDL_Keycode, engine::Key>, 19> kGameKeys{{
    {SDLK_SPACE, engine::Key::Space},
    {SDLK_p, engine::Key::P},
    {SDLK_1, engine::Key::One},
    {SDLK_2, engine::Key::Two},
    {SDLK_3, engine::Key::Three},
    {SDLK_KP_1, engine::Key::One},
    {SDLK_KP_2, engine::Key::Two},
    {SDLK_KP_3, engine::Key::Three},
    {SDLK_h, engine::Key::H},
    {SDLK_s, engine::Key::S},
    {SDLK_RETURN, engine::Key::Return},
    {SDLK_KP_ENTER, engine::Key::Return},
    {SDLK_RETURN2, engine::Key::Return},
    {SDLK_UP, engine::Key::Up},
    {SDLK_DOWN, engine::Key::Down},
    {SDLK_LEFT, engine::Key::Left},
    {SDLK_RIGHT, engine::Key::Right},
    {SDLK_PAGEUP, engine::Key::PageUp},
    {SDLK_PAGEDOWN, engine::Key::PageDown},
}};

bool Repeats(engine::Key key) {
    switch (key) {
        case engine::Key::Up:
        case engine::Key::Down:
        case engine::Key::Left:
        case engine::Key::Right:
        case engine::Key::PageUp:
        case engine::Key::PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

KeyAction KeyActionFor(SDL_Keycode code, Uint16 modifiers, bool repeat) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    // Tested before Alt, so Ctrl+Alt+Q still quits while Ctrl+F11 does nothing.
    if (ctrl) return code == SDLK_q && !repeat ? KeyAction{KeyAction::Quit} : KeyAction{};
    if ((modifiers & (KMOD_ALT | KMOD_GUI)) != 0) return {};
    if (code == SDLK_F11) return repeat ? KeyAction{} : KeyAction{KeyAction::FullScreen};
    if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK)
        return repeat ? KeyAction{} : KeyAction{KeyAction::Back};
    for (const auto& [sdl, key] : kGameKeys) {
        if (sdl != code) continue;
        // A held Space ends here as None; a held Up goes on as another key event.
        if (repeat && !Repeats(key)) return {};
        return {KeyAction::GameKey, key};
    }
    return {};
}

}  // namespace desktop
