/*
 * Consumes a flagged handover once: the rank goes to memory, a changed name to the save.
 */
#include "state/my_duel_info.h"

#include "state/data_manager.h"
#include "state/game_state.h"

void TakeOverMyDuelInfo() {
    if (AndPVPMyInfoCheck == 0) return;
    AndPVPMyInfoCheck = 0;
    pvpmyinfo.my_rank = _andpvpmyrank;
    DataManager* data = DataManager::get_instance();
    if (_andpvpmyname != data->MYIDLoad()) data->MYIDSave(_andpvpmyname);
}
