#pragma once

#include <memory>

#include "platform/engine/director.h"

class DataManager;

// The game's application object: the engine calls its three hooks.
class GlyphwardenApp : public engine::Application {
public:
    GlyphwardenApp();

    // Runs the title. The engine already works at the 568 × 320 design size, 60 ticks a
    // second, and finds every file by its bare name.
    bool applicationDidFinishLaunching() override;
    // Pauses the music and stamps the action-point clock, so the time away counts.
    void applicationDidEnterBackground() override;
    // Catches up action points for the time away and tells the scenes to refresh.
    void applicationWillEnterForeground() override;

private:
    DataManager* data_;
};

std::unique_ptr<engine::Application> makeGlyphwardenApplication();
