#pragma once

#include "ui/screen_navigation.h"

// The screens the hub's buttons lead to; each loads the texture set its screen registered
// before the hub leaves.
struct HubDestination {
    int buttonId;
    const char* name;  // the scene's class, for the log and the tests
    Screen screen;
};

// The destination of a hub button, or null for a button that leads nowhere.
const HubDestination* FindHubDestination(int buttonId);
