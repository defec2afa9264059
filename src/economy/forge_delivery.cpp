/*
 * Hands over the result of a forge job, free once its time is up or early for potions or gold.
 * Each path runs its refusals first, then its achievement or payment, and ends in deliver, which
 * has ItemManager place the item and clear the job. The job is read from the shared itemstr_info,
 * reloaded from the store at each check.
 */
#include "economy/forge_delivery.h"

#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_tables.h"
#include "platform/host/game_sharing.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/store_access.h"

namespace {

// Per forge kind: the achievements for results +1-2, +3-4 and +5 or more.
constexpr int kAchievements[3][3] = {{18, 19, 20}, {15, 16, 17}, {12, 13, 14}};

const ForgeJob* loadedJob(int kind) {
    if (!IsItemKind(kind)) return nullptr;
    DataManager::get_instance()->StrItemLoad(kind);
    const ForgeJob& job = itemstr_info[kind - 1];
    // A result_enhance of 0 marks an empty forge. The pointer leads into the shared table, so it
    // shows an empty job once delivery has cleared it.
    return job.result_enhance != 0 ? &job : nullptr;
}

// What every delivery checks first: true, with the reason, when the job cannot be handed
// over now.
bool blocked(int kind, ForgeDelivery& why) {
    if (!loadedJob(kind)) {
        why = ForgeDelivery::NoJob;
        return true;
    }
    if (ItemManager::get_instance()->EverythingFull()) {
        why = ForgeDelivery::AllSlotsFull;
        return true;
    }
    return false;
}

ForgeDelivery deliver(int kind) {
    ItemManager* items = ItemManager::get_instance();
    if (!items->ItemStrengthComplete(kind)) return ForgeDelivery::AllSlotsFull;
    // The new item makes the tallies stale, so they are recounted, with the pairs of this kind.
    items->Total_ItemCount(kind);
    return ForgeDelivery::Delivered;
}

}  // namespace

bool ForgeHasJob(int kind) {
    return loadedJob(kind) != nullptr;
}

int64_t ForgeRemaining(int kind) {
    const ForgeJob* job = loadedJob(kind);
    if (!job) return 0;
    // A job of 600 seconds started at 1000 has 300 left at 1300.
    return job->start + job->duration - store_access::Now();
}

int ForgeAchievement(int kind, int resultEnhance) {
    if (!IsItemKind(kind) || resultEnhance < 1) return 0;
    // Forge 2 with a result of +3 takes tier 1, which is achievement 16.
    const int tier = resultEnhance <= 2 ? 0 : resultEnhance <= 4 ? 1 : 2;
    return kAchievements[kind - 1][tier];
}

ForgeDelivery CollectFinishedForgeJob(int kind) {
    ForgeDelivery why;
    if (blocked(kind, why)) return why;
    if (ForgeRemaining(kind) > 0) return ForgeDelivery::StillRunning;
    // The result must be read before deliver, which resets result_enhance to 0.
    GameSharing::UnlockAchivement(ForgeAchievement(kind, itemstr_info[kind - 1].result_enhance));
    return deliver(kind);
}

namespace {

// Finishing early is only for a job that is still running.
bool blockedEarly(int kind, ForgeDelivery& why) {
    if (blocked(kind, why)) return true;
    if (ForgeRemaining(kind) > 0) return false;
    why = ForgeDelivery::NotRunning;
    return true;
}

}  // namespace

ForgeDelivery FinishForgeJobWithPotions(int kind) {
    ForgeDelivery why;
    if (blockedEarly(kind, why)) return why;
    DataManager* data = DataManager::get_instance();
    const int cost = ForgePotionsToFinish(ForgeRemaining(kind));
    const int potions = data->CLoad();
    if (potions < cost) return ForgeDelivery::NotEnoughPotions;
    // blockedEarly has already found room for the item, so the price is not taken for a job that
    // has to wait.
    data->CSave(potions - cost);
    return deliver(kind);
}

ForgeDelivery FinishForgeJobWithGold(int kind) {
    ForgeDelivery why;
    if (blockedEarly(kind, why)) return why;
    DataManager* data = DataManager::get_instance();
    const int cost = ForgeGoldToFinish(ForgeRemaining(kind));
    const int gold = data->GLoad();
    if (gold < cost) return ForgeDelivery::NotEnoughGold;
    data->GSave(gold - cost);
    return deliver(kind);
}
