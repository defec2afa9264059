#include <cstdlib>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/first_scene.h"
#include "app/headless_run.h"
#include "app/lazy_store.h"
#include "app/options.h"
#include "economy/saved_game_start.h"
#include "effects/effect_gallery.h"
#include "platform/engine/clock.h"
#include "platform/store/current_store.h"
#include "screens/pub/bar_scene.h"
#include "screens/shop/shop_scene.h"
#include "ui/action_points.h"
#include "ui/list_gallery.h"
#include "ui/popup_gallery.h"

namespace {

std::unique_ptr<engine::Scene> StartedGame(std::unique_ptr<engine::Scene> (*scene)()) {
    srand48(long(engine::WallClock::instance().now()));
    LoadSavedGameAtStart();
    CatchUpActionPoints();
    return scene();
}

struct Gallery {
    const char* name;
    FirstSceneFactory scene;
    bool playsTheSave = false;  // the scene changes the player's saved game, as in the game
};

const Gallery kGalleries[] = {
    {"effects", [] { return EffectGallery::scene(); }},
    {"popups", [] { return PopupGallery::scene(); }},
    {"lists", [] { return ListGallery::scene(); }},
    // The shop and the pub entered straight from start-up, on the saved game as the title
    // loads it; leaving them goes to the hub as usual.
    {"shop", [] { return StartedGame(ShopScene::scene); }, true},
    {"pub", [] { return StartedGame(BarScene::scene); }, true},
};

}  // namespace

// Not a JSON command: it plays the game loop on a gallery scene instead of the title, in the
// window, or headless when --headless or --script is given.
int runGalleryCommand(CommandContext& ctx) {
    const Gallery* chosen = nullptr;
    if (ctx.args.size() == 1)
        for (const Gallery& g : kGalleries)
            if (ctx.args[0] == g.name) chosen = &g;
    if (chosen == nullptr) {
        ctx.err << "usage: gallery effects|popups|lists|shop|pub\n";
        return kExitBadInput;
    }
    if (ctx.options == nullptr) {
        ctx.err << "gallery: the global options were not passed on\n";
        return kExitBadInput;
    }
    const GlobalOptions& options = *ctx.options;
    // Showcases run on a store of their own; the shop and the pub keep what the player does.
    if (chosen->playsTheSave)
        storage::setCurrent(
            std::make_unique<LazySettingsStore>([options] { return savePathOf(options); }));
    setFirstSceneOverride(chosen->scene);
    int code = options.headless || !options.scriptFile.empty() ? runHeadless(options)
                                                               : runDesktop(options);
    setFirstSceneOverride({});
    return code;
}
