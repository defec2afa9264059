// The page's duel card button. A browser has no file to print the card to: the game writes
// it into its own file system and the page hands it to the player as a download.
#include <emscripten.h>

#include <filesystem>
#include <string>

#include "encounters/player_duel_code.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/duel_card.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/engine/texture.h"
#include "state/data_manager.h"
#include "ui/nameless_player.h"

extern "C" {

// Writes the player's duel card (his duel code, name and rank, as the desktop's duel-card
// command prints it) to `target`, ranked on the leaderboard in `dataFolder`. Returned to the
// page, which reads it at once: empty when the card was written, else why not.
EMSCRIPTEN_KEEPALIVE const char* gw_duel_card(const char* dataFolder, const char* target) {
    static std::string why;
    why.clear();
    if (dataFolder == nullptr || target == nullptr) return why.assign("no file named").c_str();
    DataManager* data = DataManager::get_instance();
    desktop::DuelCard card;
    card.code = PlayerDuelCode(data->PWLoad());
    card.name = data->MYIDLoad();
    if (card.name.empty()) card.name = desktop::localPlayerName(NamelessPlayerName());
    card.rank = desktop::LocalLeaderboard(dataFolder).playerRank();
    const std::filesystem::path fonts =
        std::filesystem::path(engine::TextureCache::instance().assetFolder()) / "fonts";
    desktop::writeDuelCard(card, fonts, target, why);
    return why.c_str();
}

}  // extern "C"
