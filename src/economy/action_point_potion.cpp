/*
 * Trades one stored potion for action points raised to their cap, reading and writing both through
 * DataManager.
 */
#include "economy/action_point_potion.h"

#include "state/data_manager.h"

bool SpendPotionOnActionPoints() {
    DataManager* data = DataManager::get_instance();
    const int potions = data->CLoad();
    if (potions <= 0) return false;
    data->CSave(potions - 1);
    const int cap = data->APtotalLoad();
    // Points already above the cap are not cut down to it.
    if (data->APpresentLoad() < cap) data->APpresentSave(cap);
    return true;
}
