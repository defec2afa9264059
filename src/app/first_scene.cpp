#include "app/first_scene.h"

#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "shell/glyphwarden_app.h"

namespace {

FirstSceneFactory& firstSceneFactory() {
    static FirstSceneFactory factory;
    return factory;
}

// Launches a single scene; going to the background only keeps the store safe, as the game
// would.
class SceneApplication : public engine::Application {
public:
    explicit SceneApplication(FirstSceneFactory factory) : factory_(std::move(factory)) {}
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(factory_());
        return true;
    }
    void applicationDidEnterBackground() override { storage::current().sync(); }
    void applicationWillEnterForeground() override {}

private:
    FirstSceneFactory factory_;
};

// Start-up loads the saved game and writes on the way: a new game's starting items, a keeping
// box closed up after expiries, action points caught up, each record flushed on its own.
// Outside a tick every flush commits by itself, so a process killed during start-up could
// keep part of them, such as a new game with only some of its starting items, which no
// later start completes. The launch runs as one batch, like a tick, and is in the file when
// it returns, as those flushes promised.
class OneCommitLaunch : public engine::Application {
public:
    explicit OneCommitLaunch(std::unique_ptr<engine::Application> app) : app_(std::move(app)) {}
    bool applicationDidFinishLaunching() override {
        storage::current().beginTick();
        const bool launched = app_->applicationDidFinishLaunching();
        storage::current().endTick();
        storage::current().sync();
        return launched;
    }
    void applicationDidEnterBackground() override { app_->applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override { app_->applicationWillEnterForeground(); }

private:
    std::unique_ptr<engine::Application> app_;
};

}  // namespace

void setFirstSceneOverride(FirstSceneFactory factory) {
    firstSceneFactory() = std::move(factory);
}

bool hasFirstSceneOverride() {
    return static_cast<bool>(firstSceneFactory());
}

std::unique_ptr<engine::Application> makeFirstApplication() {
    if (firstSceneFactory())
        return std::make_unique<OneCommitLaunch>(
            std::make_unique<SceneApplication>(firstSceneFactory()));
    return std::make_unique<OneCommitLaunch>(makeGlyphwardenApplication());
}
