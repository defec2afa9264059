#pragma once

#include <functional>
#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"

// What a run starts on. Normally the game itself (its application object runs the title);
// a gallery command sets a scene of its own instead, and the runners, which only ever ask
// makeFirstApplication(), start on it with the same window, script and screenshots.
using FirstSceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

void setFirstSceneOverride(FirstSceneFactory factory);  // empty: back to the game
bool hasFirstSceneOverride();

// The game's application, or one that runs the override's scene on launch. Each of its
// calls (launch, background, foreground) reaches the saved game as one commit and is in the
// file when it returns.
std::unique_ptr<engine::Application> makeFirstApplication();
