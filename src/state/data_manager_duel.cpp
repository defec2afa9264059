#include "platform/host/game_sharing.h"
#include "state/data_manager.h"
#include "state/duel_code.h"
#include "state/game_state.h"

void DataManager::MYPvpCharInfoSet() {
    for (int i = 0; i < 5; ++i) WILoad(i);
    // The inventory keeps the three weapons in records 0-2 and the worn armour and helmet in
    // 3 and 4; the weapon in hand is record 2 or 1 when in use there, else record 0.
    const int weapon = itemi_info[2].equip_state == 2 ? 2 : itemi_info[1].equip_state == 2 ? 1 : 0;
    GameSharing::SubmitInfo(DuelCode(itemi_info[weapon], itemi_info[3], itemi_info[4], PWLoad()));
}
