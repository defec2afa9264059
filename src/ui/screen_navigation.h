#pragma once

#include <memory>

#include "platform/engine/layer.h"

// The screens a player moves between. A screen never names another screen's class: it asks
// here for the destination's scene, and the program registers every screen at start-up
// (app/screen_registry.cpp), so no screen library links another.
enum class Screen {
    Title,
    Hub,
    Battle,
    Shop,
    Pub,
    House,  // the equipment screen
    Library,
    Duel,
    WeaponForge,
    ArmourForge,
    HelmetForge,
};

using ScreenFactory = std::unique_ptr<engine::Scene> (*)();
using ScreenTextureLoader = void (*)();

// Names the scene a destination opens with, and the texture set whoever leaves for it loads
// first (null when the screen needs none from the one before). Registering again replaces.
void RegisterScreen(Screen screen, ScreenFactory factory, ScreenTextureLoader loadTextures);
bool IsScreenRegistered(Screen screen);

// The destination's new scene; the destination must be registered.
std::unique_ptr<engine::Scene> NewScreen(Screen screen);
// Loads the texture set the destination expects from the screen leaving for it.
void LoadScreenTextures(Screen screen);
