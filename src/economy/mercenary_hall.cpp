/*
 * Applies the hall's trades to the shared records soldata_info and waitsoldata_info, with gold,
 * potions and the refresh stamp going through DataManager. Each trade tests its conditions, takes
 * payment, then changes and saves the records. The offer is worked out anew from the mercenary's
 * record on each call, so price and action follow the same state.
 */
#include "economy/mercenary_hall.h"

#include <algorithm>
#include <cstdio>

#include "economy/mercenary_prices.h"
#include "platform/engine/clock.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

int64_t Now() {
    return engine::WallClock::instance().now();
}

bool IsCandidate(int i) {
    return i >= 0 && i < kCandidates;
}

}  // namespace

int64_t NextCandidateRefresh(int64_t stamp, int64_t now) {
    // The remainder takes the sign of stamp - now, so for a stamp that has passed it lies between
    // -10799 and 0, and the result is 1 to 10800 seconds ahead.
    return now + (stamp - now) % kCandidateRefreshSeconds + kCandidateRefreshSeconds;
}

bool RefreshCandidatesWhenDue() {
    DataManager* data = DataManager::get_instance();
    const int64_t now = Now();
    const int64_t stamp = data->SoldierRefleshTimeLoad();
    if (now < stamp) return false;
    // The save stores now + a + 10 800.
    data->SoldierRefleshTimeSave(int((stamp - now) % kCandidateRefreshSeconds));
    data->WaitSoldierLoad(true);
    return true;
}

std::string CandidateRefreshText(int64_t secondsLeft) {
    const long long s = std::max<int64_t>(0, secondsLeft);
    char text[32];
    // Minutes and seconds wrap at 60: 9000 seconds read 02:30:00, while 36000 read 00:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600 % 10, s / 60 % 60, s % 60);
    return text;
}

int CandidateHirePrice(int candidate) {
    if (!IsCandidate(candidate)) return 0;
    const CandidateRecord& c = waitsoldata_info[candidate];
    // Level 0 marks an empty place, which would otherwise still be priced from its rows.
    if (c.level == 0) return 0;
    return HirePrice(c.level, c.weapon_row, c.armour_row, c.helmet_row);
}

bool HireCandidate(int candidate) {
    if (!IsCandidate(candidate) || waitsoldata_info[candidate].level == 0) return false;
    DataManager* data = DataManager::get_instance();
    const int price = CandidateHirePrice(candidate);
    const int gold = data->GLoad();
    if (gold < price) return false;
    data->GSave(gold - price);

    // The candidate is copied out before the shift below overwrites his place. The new record
    // lists helmet, armour, weapon, the reverse of the price functions' order.
    const CandidateRecord hired = waitsoldata_info[candidate];
    soldata_info = MercenaryRecord{hired.level,      hired.helmet_row, hired.armour_row,
                                   hired.weapon_row, hired.name_row,   1};
    data->SoldierSave();

    // Hiring candidate 0 moves 1 to 0 and 2 to 1, then clears 2. The places are all saved, so the
    // stored list matches.
    for (int i = candidate; i + 1 < kCandidates; ++i) waitsoldata_info[i] = waitsoldata_info[i + 1];
    waitsoldata_info[kCandidates - 1] = CandidateRecord{};
    for (int i = 0; i < kCandidates; ++i) data->WaitSoldierSave(i);
    return true;
}

MercenaryOffer MercenaryOfferNow() {
    const MercenaryRecord& m = soldata_info;
    if (m.level == 0) return MercenaryOffer::None;
    // The contract is tested before the level, so a lapsed mercenary below the knight's level must
    // be rehired before he can level up.
    if (m.contracted == 0) return MercenaryOffer::Rehire;
    return m.level < chardata_info.level ? MercenaryOffer::LevelUp : MercenaryOffer::None;
}

int MercenaryOfferPrice() {
    const MercenaryRecord& m = soldata_info;
    switch (MercenaryOfferNow()) {
        case MercenaryOffer::LevelUp:
            return LevelUpPrice(m.level, m.weapon_row, m.armour_row, m.helmet_row);
        case MercenaryOffer::Rehire:
            return RehirePrice(m.level, m.weapon_row, m.armour_row, m.helmet_row);
        case MercenaryOffer::None:
            break;
    }
    return 0;
}

bool LevelUpMercenary() {
    if (MercenaryOfferNow() != MercenaryOffer::LevelUp) return false;
    DataManager* data = DataManager::get_instance();
    // The price is taken at the current level, before the increase.
    const int price = MercenaryOfferPrice();
    const int gold = data->GLoad();
    if (gold < price) return false;
    data->GSave(gold - price);
    soldata_info.level += 1;
    data->SoldierSave();
    return true;
}

bool RehireMercenary() {
    if (MercenaryOfferNow() != MercenaryOffer::Rehire) return false;
    DataManager* data = DataManager::get_instance();
    const int price = MercenaryOfferPrice();
    const int gold = data->GLoad();
    if (gold < price) return false;
    data->GSave(gold - price);
    soldata_info.contracted = 1;
    data->SoldierSave();
    return true;
}

bool RefreshCandidatesWithPotion() {
    DataManager* data = DataManager::get_instance();
    const int potions = data->CLoad();
    if (potions <= 0) return false;
    data->CSave(potions - 1);
    // A remainder of 0 makes the stored stamp a full three hours from now, leaving the old grid.
    data->SoldierRefleshTimeSave(0);
    data->WaitSoldierLoad(true);
    return true;
}
