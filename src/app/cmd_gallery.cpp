#include <string>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/first_scene.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "effects/effect_gallery.h"
#include "ui/list_gallery.h"
#include "ui/popup_gallery.h"

namespace {

struct Gallery {
    const char* name;
    FirstSceneFactory scene;
};

const Gallery kGalleries[] = {
    {"effects", [] { return EffectGallery::scene(); }},
    {"popups", [] { return PopupGallery::scene(); }},
    {"lists", [] { return ListGallery::scene(); }},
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
        ctx.err << "usage: gallery effects|popups|lists\n";
        return kExitBadInput;
    }
    if (ctx.options == nullptr) {
        ctx.err << "gallery: the global options were not passed on\n";
        return kExitBadInput;
    }
    const GlobalOptions& options = *ctx.options;
    setFirstSceneOverride(chosen->scene);
    int code = options.headless || !options.scriptFile.empty() ? runHeadless(options)
                                                               : runDesktop(options);
    setFirstSceneOverride({});
    return code;
}
