/*
 * Moves what the host left in shared globals into the game's own records when the lobby polls.
 * Each hand-over has a flag that is lowered as it is taken, so it is consumed once; card refusals
 * use a separate atomic flag.
 */
#include "encounters/duel_hand_over.h"

#include <atomic>

#include "encounters/duel_code_reader.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/host_answers.h"

namespace {

// Raised by the desktop host's thread of control like the entry points' flags.
std::atomic<bool> g_cardRefused{false};

}  // namespace

bool TakePlayerHandOver(DataManager& data) {
    if (AndPVPMyInfoCheck == 0) return false;
    AndPVPMyInfoCheck = 0;
    pvpmyinfo.my_rank = _andpvpmyrank;
    if (_andpvpmyname != data.MYIDLoad()) data.MYIDSave(_andpvpmyname);
    return true;
}

bool TakeOpponentHandOver(DataManager& data) {
    // The held rank doubles as the occupied mark, so the flag stays raised until that rank is 0
    // again.
    if (AndPVPYourInfoCheck == 0 || pvpenemyinfo.rank != 0) return false;
    AndPVPYourInfoCheck = 0;
    pvpenemyinfo.code = DuelCodeFromDouble(_andpvpyourinfo);
    pvpenemyinfo.rank = _andpvpyourrank;
    data.YourIDSave(_andpvpyourname);
    return true;
}

bool OfferDuelCard(int64_t code, const std::string& name, int64_t rank) {
    if (code < 0 || !DecodeDuelCode(code).valid) {
        RefuseDuelCard();
        return false;
    }
    HostOpponent(code, name, rank);
    return true;
}

void RefuseDuelCard() {
    g_cardRefused = true;
}

bool TakeDuelCardRefusal() {
    // Reading and clearing in one step keeps a refusal raised in between from being lost; several
    // before one poll count as one.
    return g_cardRefused.exchange(false);
}
