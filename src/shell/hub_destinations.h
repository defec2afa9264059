#pragma once

#include <memory>

#include "platform/engine/layer.h"

// The scenes the hub's buttons lead to, each with the texture set the hub loads for it
// before leaving. A scene that is not part of the game yet has no factory: its button shows
// a one-button message and the player stays in the hub.
using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct HubDestination {
    int buttonId;
    const char* name;        // the scene's class, for the log and the tests
    SceneFactory scene;      // null while the scene is not built
    void (*loadTextures)();  // null when the scene needs no set from the hub
};

// The destination of a hub button, or null for a button that leads nowhere.
const HubDestination* FindHubDestination(int buttonId);
// The shop, opened from a shortage prompt on its potion (1) or gold (2) tab.
const HubDestination& ShopDestination();

// The message a button of a scene not built yet shows: "The next update is coming soon!"
inline constexpr int kComingSoonKind = 15;
