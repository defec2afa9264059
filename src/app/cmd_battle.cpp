#include <string>

#include "app/battle_words.h"
#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/first_scene.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "economy/saved_game_start.h"
#include "screens/battle/battle_scene.h"

namespace {

constexpr const char* kUsage =
    "usage: battle (--barcode N [--tier T] | --chapter S | --dungeon | --duel CODE)";

}  // namespace

// Not a JSON command: it starts the game on one battle with the party of the saved game, in
// the window or headless (--headless --script FILE), and goes to the hub when it ends.
int runBattleCommand(CommandContext& ctx) {
    std::string error;
    std::set<std::string> valued(std::begin(kBattleValueOptions), std::end(kBattleValueOptions));
    const auto words = CommandWords::Parse(ctx.args, valued, {kBattleFlagOption}, error);
    BattleRequest request;
    if (!words || !words->positionals().empty() || !ReadBattleRequest(*words, request, error)) {
        if (words && !words->positionals().empty())
            error = "unexpected word " + words->positionals()[0];
        ctx.err << error << " (" << kUsage << ")\n";
        return kExitBadInput;
    }
    if (ctx.options == nullptr) {
        ctx.err << "battle: the global options were not passed on\n";
        return kExitBadInput;
    }
    const GlobalOptions& options = *ctx.options;
    setFirstSceneOverride([request] {
        LoadSavedGameAtStart();
        PrepareBattle(request);
        return BattleScene::scene();
    });
    const int code = options.headless || !options.scriptFile.empty() ? runHeadless(options)
                                                                     : runDesktop(options);
    setFirstSceneOverride({});
    return code;
}
