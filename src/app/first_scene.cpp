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

}  // namespace

void setFirstSceneOverride(FirstSceneFactory factory) {
    firstSceneFactory() = std::move(factory);
}

bool hasFirstSceneOverride() {
    return static_cast<bool>(firstSceneFactory());
}

std::unique_ptr<engine::Application> makeFirstApplication() {
    if (firstSceneFactory()) return std::make_unique<SceneApplication>(firstSceneFactory());
    return makeGlyphwardenApplication();
}
