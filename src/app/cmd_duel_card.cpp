#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/echo_word.h"
#include "app/save_family.h"
#include "app/save_opening.h"
#include "economy/saved_game_start.h"
#include "encounters/player_duel_code.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/duel_card.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/engine/texture.h"
#include "state/data_manager.h"
#include "ui/nameless_player.h"

namespace {

constexpr const char* kUsage = "usage: duel-card --out FILE.png";

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

}  // namespace

// duel-card --out FILE.png: the player's duel code as a barcode card a friend can scan, with
// the knight's name and his rank on the local leaderboard printed under it.
int runDuelCardCommand(CommandContext& ctx) {
    if (ctx.args.size() != 2 || ctx.args[0] != "--out")
        return Refuse(ctx, ctx.args.empty() ? "--out FILE.png expected"
                                            : "unexpected word " + EchoWord(ctx.args[0]));
    const std::string& file = ctx.args[1];
    if (file.empty()) return Refuse(ctx, "--out needs a file name");
    if (IsPartOfTheSave(file, SaveFileOf(*ctx.options)))
        return Refuse(ctx, "\"" + file + "\" is the saved game itself");
    LoadSavedGameAtStart();
    DataManager* data = DataManager::get_instance();
    desktop::DuelCard card;
    card.code = PlayerDuelCode(data->PWLoad());
    card.name = data->MYIDLoad();
    // On a desktop the game service never named the knight: the local leaderboard's name.
    if (card.name.empty()) card.name = desktop::localPlayerName(NamelessPlayerName());
    desktop::LocalLeaderboard board(desktopDataFolder(*ctx.options));
    card.rank = board.playerRank();
    const std::filesystem::path fonts =
        std::filesystem::path(engine::TextureCache::instance().assetFolder()) / "fonts";
    std::string error;
    if (!desktop::writeDuelCard(card, fonts, file, error)) {
        ctx.err << error << "\n";
        return kExitNotSaved;
    }
    ctx.out << nlohmann::ordered_json{{"file", file},
                                      {"code", card.code},
                                      {"name", card.name},
                                      {"rank", card.rank}}
                   .dump()
            << "\n";
    return kExitOk;
}
