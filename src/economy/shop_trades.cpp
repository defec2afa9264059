/*
 * Carries out the shop's trades on the saved gold, potions, action points and gacha timers, and
 * turns remaining seconds into the countdown texts. A trade loads the current figures from
 * DataManager, decides, and saves only once it is accepted, so a refusal returns with the save as
 * it was. How a gacha box is paid is decided by GachaPaymentFor; the code here only books the
 * result.
 */
#include "economy/shop_trades.h"

#include <algorithm>
#include <cstdio>

#include "economy/shop_prices.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

struct Clock {
    long long hours, minutes, seconds;
};

// Negative input is raised to 0 first. Hours are not wrapped at 24: 93784 seconds splits into 26,
// 3 and 4.
Clock Split(int64_t seconds) {
    const long long s = std::max<int64_t>(0, seconds);
    return {s / 3600, s / 60 % 60, s % 60};
}

}  // namespace

GoldPackPurchase BuyGoldPack(int pack) {
    // The price is 0 for a pack outside 1-3, so this one test also rejects bad pack numbers.
    const int price = GoldPackPotions(pack);
    if (price <= 0) return GoldPackPurchase::NoSuchPack;
    DataManager* data = DataManager::get_instance();
    const int potions = data->CLoad();
    if (potions < price) return GoldPackPurchase::TooFewPotions;
    // Potions are never spent on gold the purse cannot hold.
    const int gold = GoldPackGold(pack, chardata_info.level);
    if (!MoneyFits(data->GLoad(), gold)) return GoldPackPurchase::PurseFull;
    data->GSave(AddMoney(data->GLoad(), gold));
    data->CSave(potions - price);
    return GoldPackPurchase::Bought;
}

GachaPayment PayForGachaBox(int box) {
    DataManager* data = DataManager::get_instance();
    // The cases below subtract without checking the balance again, so they rely on this decision
    // having seen the same figures.
    const GachaPayment pay =
        GachaPaymentFor(box, data->GachaTimeCheckLoad(box), data->GLoad(), data->CLoad());
    switch (pay) {
        case GachaPayment::Free:
            // Only a free opening restarts the timer; a paid one leaves it running.
            data->GachaTimeCheckSave(
                box, box == kBronzeGachaBox ? kBronzeFreeMinutes : kGoldFreeMinutes);
            break;
        case GachaPayment::Gold:
            data->GSave(data->GLoad() - kBronzeBoxGold);
            break;
        case GachaPayment::Potions:
            data->CSave(data->CLoad() - kGoldBoxPotions);
            break;
        case GachaPayment::TooPoor:
            break;
    }
    return pay;
}

bool UseAPPotion() {
    DataManager* data = DataManager::get_instance();
    const int potions = data->CLoad();
    if (potions <= 0) return false;
    data->CSave(potions - 1);
    const int cap = data->APtotalLoad();
    // Points already above the cap are not cut down to it.
    if (data->APpresentLoad() < cap) data->APpresentSave(cap);
    return true;
}

int64_t KeepingBoxSecondsLeft(int64_t stamp, int64_t clock) {
    // An item stamped 1000 has 1000 + 86400 − 87400 = 0 seconds left at clock 87400, which counts
    // as due.
    return stamp + kKeepingBoxSeconds - clock;
}

std::string KeepingBoxTimeText(int64_t seconds) {
    const Clock c = Split(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", c.hours, c.minutes, c.seconds);
    return text;
}

std::string GachaNextFreeText(int64_t seconds) {
    const Clock c = Split(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "Next Free %02lld:%02lld:%02lld", c.hours, c.minutes,
                  c.seconds);
    return text;
}
