#include "encounters/player_duel_code.h"

#include "encounters/duel_code_reader.h"
#include "state/duel_code.h"
#include "state/game_state.h"

int64_t PlayerDuelCode(int wins) {
    const int weapon = itemi_info[2].equip_state == 2 ? 2 : itemi_info[1].equip_state == 2 ? 1 : 0;
    return DuelCodeFromDouble(DuelCode(itemi_info[weapon], itemi_info[3], itemi_info[4], wins));
}

KnightLoadout PlayerDuelLoadout() {
    // Without wins the code stays far below 2^53, so every item digit arrives unchanged.
    return DecodeDuelCode(PlayerDuelCode(0)).loadout;
}
