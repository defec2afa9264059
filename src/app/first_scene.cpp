#include "app/first_scene.h"

#include "app/glyphwarden_app.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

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

// The application's calls from outside a tick save several records each, one flush apiece:
// start-up writes a new game's starting items, closes up the keeping box after expiries and
// catches action points up; coming back to the foreground catches them up again (the points,
// then the time they count from). Outside a tick every flush commits on its own, so a
// process killed in between kept part of an action: a new game with only some of its
// starting items, which no later start completes, or points caught up while their time was
// not, so the next start credits the same minutes again. Each call runs as one batch, like a
// tick, and is in the file when it returns, as those flushes promised.
class OneCommitCalls : public engine::Application {
public:
    explicit OneCommitCalls(std::unique_ptr<engine::Application> app) : app_(std::move(app)) {}
    bool applicationDidFinishLaunching() override {
        return inOneCommit([this] { return app_->applicationDidFinishLaunching(); });
    }
    void applicationDidEnterBackground() override {
        inOneCommit([this] {
            app_->applicationDidEnterBackground();
            return true;
        });
    }
    void applicationWillEnterForeground() override {
        inOneCommit([this] {
            app_->applicationWillEnterForeground();
            return true;
        });
    }

private:
    template <typename Call>
    static bool inOneCommit(Call call) {
        const uint64_t generation = storage::currentGeneration();
        storage::current().beginTick();
        const bool answer = call();
        // A gallery's first scene brings a saved game of its own and replaces the store
        // while it is built; the old one is gone then, and the new one never began a batch.
        if (generation == storage::currentGeneration()) storage::current().endTick();
        storage::current().sync();
        return answer;
    }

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
        return std::make_unique<OneCommitCalls>(
            std::make_unique<SceneApplication>(firstSceneFactory()));
    return std::make_unique<OneCommitCalls>(makeGlyphwardenApplication());
}
