/*
 * Judges from stored game state whether the shop, the collections and the pub deserve a badge.
 */
#include "screens/hub/hub_badges.h"

#include <cstdint>

#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/game_state.h"

bool ShopBadgeDue() {
    DataManager* data = DataManager::get_instance();
    return data->GachaTimeCheckLoad(0) < 1 || data->GachaTimeCheckLoad(1) < 1;
}

QuestBadge CollectionsBadgeDue() {
    bool allDone = true, allUntouched = true, anyRewarded = false;
    for (const QuestRecord& q : quest_info) {
        allDone = allDone && q.kills == q.kills_needed;
        allUntouched = allUntouched && q.kills == 0;
        anyRewarded = anyRewarded || q.rewarded != 0;
    }
    // Tested before the other two flags, so a single rewarded quest silences both badges.
    if (anyRewarded) return QuestBadge::None;
    if (allDone) return QuestBadge::RewardsWaiting;
    if (allUntouched) return QuestBadge::NewQuests;
    return QuestBadge::None;
}

bool PubBadgeDue() {
    const MercenaryRecord& m = soldata_info;
    const int64_t level = m.level;
    // The leading cast keeps the whole product in 64 bits. If all three ranks were 0, f would be 2
    // * 2 * 2 = 8: levelling from level 1 needs 3 * 1 * 8 + 200 = 224 gold, rehiring 5 * 8 * 11 =
    // 440.
    const int64_t f = int64_t(ItemRank(kItemWeapon, m.weapon_row) + 2) *
                      (ItemRank(kItemHelmet, m.helmet_row) + 2) *
                      (ItemRank(kItemArmour, m.armour_row) + 2);
    const int64_t gold = DataManager::get_instance()->GLoad();
    if (m.contracted == 1) return level < chardata_info.level && gold >= 3 * level * f + 200;
    if (m.contracted == 0) return gold >= 5 * f * (level + 10);
    return false;
}
