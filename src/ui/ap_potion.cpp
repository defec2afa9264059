/*
 * Spends a potion through UseAPPotion and, only if that succeeds, redraws the info bar's counts.
 */
#include "ui/ap_potion.h"

#include "economy/shop_trades.h"
#include "state/data_manager.h"
#include "ui/common_interface.h"

bool DrinkAPPotion(CommonInterface& ui) {
    if (!UseAPPotion()) return false;
    ui.RefreshPotions();
    ui.RefreshAP();
    DataManager* data = DataManager::get_instance();
    // RefreshAP only hides the countdown at the cap; HideRecoveryTimer also stops its clock.
    if (data->APpresentLoad() >= data->APtotalLoad()) ui.HideRecoveryTimer();
    return true;
}
