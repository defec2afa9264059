/*
 * Translates keys to script names and back by scanning one table, so both directions agree.
 */
#include "platform/engine/keys.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// A new key needs an entry and a higher count; a count above the entries would leave null names
// for keyNamed to compare with.
constexpr std::array<std::pair<Key, const char*>, 14> kNames{{
    {Key::Space, "SPACE"},
    {Key::P, "P"},
    {Key::One, "1"},
    {Key::Two, "2"},
    {Key::Three, "3"},
    {Key::H, "H"},
    {Key::S, "S"},
    {Key::Return, "RETURN"},
    {Key::Up, "UP"},
    {Key::Down, "DOWN"},
    {Key::Left, "LEFT"},
    {Key::Right, "RIGHT"},
    {Key::PageUp, "PAGEUP"},
    {Key::PageDown, "PAGEDOWN"},
}};

}  // namespace

const char* keyName(Key key) {
    for (const auto& [k, name] : kNames)
        if (k == key) return name;
    return "?";
}

// Matching is case-sensitive: "space" finds nothing.
std::optional<Key> keyNamed(const std::string& name) {
    for (const auto& [k, known] : kNames)
        if (name == known) return k;
    return std::nullopt;
}

}  // namespace engine
