#pragma once

#include <memory>

#include "platform/engine/director.h"

// The game's application object: the engine calls its three hooks.
class GlyphwardenApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

std::unique_ptr<engine::Application> makeGlyphwardenApplication();
