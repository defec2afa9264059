#include "shell/glyphwarden_app.h"

#include "platform/engine/services.h"

// The title scene is not built yet: the game starts on an empty scene so the runners and
// backends have something to drive.
bool GlyphwardenApp::applicationDidFinishLaunching() {
    engine::Director::instance().runWithScene(engine::Scene::create());
    return true;
}

void GlyphwardenApp::applicationDidEnterBackground() { engine::store().sync(); }

void GlyphwardenApp::applicationWillEnterForeground() {}

std::unique_ptr<engine::Application> makeGlyphwardenApplication() { return std::make_unique<GlyphwardenApp>(); }
