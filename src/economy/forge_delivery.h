#pragma once

#include <cstdint>

// How the home hub collects forge jobs: a finished job for free (with its achievement), a
// running one early for AP potions or gold. Each returns what happened so the hub knows which
// message to show; on anything but Delivered nothing has changed.
enum class ForgeDelivery {
    Delivered,
    NoJob,
    StillRunning,  // collecting for free waits for the job to finish
    NotRunning,    // the job is done: finishing it early would take the price for nothing
    AllSlotsFull,  // the inventory and the keeping box are both full: the job waits
    NotEnoughPotions,
    NotEnoughGold,
};

// Seconds until forge `kind` (1-3)'s job is done: start + duration - now; 0 or less once it
// is. 0 when there is no job.
int64_t ForgeRemaining(int kind);
bool ForgeHasJob(int kind);

// Achievement unlocked when a job of forge `kind` with this result is collected on time.
int ForgeAchievement(int kind, int resultEnhance);

ForgeDelivery CollectFinishedForgeJob(int kind);
ForgeDelivery FinishForgeJobWithPotions(int kind);  // costs ForgePotionsToFinish(remaining)
ForgeDelivery FinishForgeJobWithGold(int kind);     // costs ForgeGoldToFinish(remaining)
