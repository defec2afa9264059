/*
 * Connects the engine's launch, background and foreground hooks to the game, with the screens
 * registered at construction, before launch runs the title.
 */
#include "app/glyphwarden_app.h"

#include "app/screen_registry.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "screens/title/main_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/action_points.h"

GlyphwardenApp::GlyphwardenApp() : data_(DataManager::get_instance()) {
    RegisterScreens();
}

bool GlyphwardenApp::applicationDidFinishLaunching() {
    engine::Director::instance().runWithScene(MainScene::scene());
    return true;
}

void GlyphwardenApp::applicationDidEnterBackground() {
    if (data_->MusicStateLoad() == 0) engine::audio::pauseBackgroundMusic();
    // Stamped before the sync below, so the time is on disk too if the process dies.
    data_->DeTSave(engine::WallClock::instance().now());
    // The process may be killed while away: everything saved so far must be on disk.
    storage::current().sync();
}

void GlyphwardenApp::applicationWillEnterForeground() {
    returnPlayer2 = 1;
    returnPlayer = 1;
    // Points are caught up before the notification goes out, so a scene refreshing on it can read
    // the new count.
    CatchUpActionPointsOnForeground();
    if (data_->MusicStateLoad() == 0) engine::audio::resumeBackgroundMusic();
    engine::postNotification("event_come_to_foreground");
}

std::unique_ptr<engine::Application> makeGlyphwardenApplication() {
    return std::make_unique<GlyphwardenApp>();
}
