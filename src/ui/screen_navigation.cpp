/*
 * Keeps one table slot per screen, holding the functions that build its scene and load its
 * textures; registration fills a slot, and the other calls read it.
 */
#include "ui/screen_navigation.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace {

struct Registered {
    ScreenFactory factory = nullptr;
    ScreenTextureLoader loadTextures = nullptr;
};

// HelmetForge must stay the last enumerator: a screen added after it would index past the table.
constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::HelmetForge) + 1;

std::array<Registered, kScreenCount>& registry() {
    // Built on first use, so registering works even during static initialisation.
    static std::array<Registered, kScreenCount> screens;
    return screens;
}

Registered& entry(Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    assert(index < kScreenCount);
    return registry()[index];
}

}  // namespace

void RegisterScreen(Screen screen, ScreenFactory factory, ScreenTextureLoader loadTextures) {
    assert(factory != nullptr);
    // Overwrites both fields, so registering again with a null loader drops the earlier one.
    entry(screen) = {factory, loadTextures};
}

bool IsScreenRegistered(Screen screen) {
    return entry(screen).factory != nullptr;
}

std::unique_ptr<engine::Scene> NewScreen(Screen screen) {
    const Registered& to = entry(screen);
    if (to.factory == nullptr) {
        // A program that leaves for a screen it never registered is built wrong; going on
        // would leave the player on a dead scene.
        std::fprintf(stderr, "screen %d was never registered\n", static_cast<int>(screen));
        std::abort();
    }
    return to.factory();
}

void LoadScreenTextures(Screen screen) {
    // A null loader, which an unregistered screen also has, makes this a no-op.
    if (const ScreenTextureLoader load = entry(screen).loadTextures) load();
}
