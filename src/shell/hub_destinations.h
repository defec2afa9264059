#pragma once

#include <memory>

#include "platform/engine/layer.h"

// The scenes the hub's buttons lead to, each with the texture set the hub loads for it
// before leaving.
using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct HubDestination {
    int buttonId;
    const char* name;  // the scene's class, for the log and the tests
    SceneFactory scene;
    void (*loadTextures)();  // null when the scene needs no set from the hub
};

// The destination of a hub button, or null for a button that leads nowhere.
const HubDestination* FindHubDestination(int buttonId);
// The shop, opened from a shortage prompt on its potion (1) or gold (2) tab.
const HubDestination& ShopDestination();
