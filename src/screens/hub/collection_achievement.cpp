#include "screens/hub/collection_achievement.h"

#include "platform/host/game_sharing.h"
#include "state/data_manager.h"

namespace {

// Monster kinds per group, for the collection's achievements.
constexpr int kGroupSizes[10] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
// Achievement n + 1 unlocks with at least kCollectionSteps[n] kinds, the highest step only.
constexpr int kCollectionSteps[6] = {10, 20, 30, 40, 50, 60};

}  // namespace

void UnlockCollectionAchievement() {
    DataManager* data = DataManager::get_instance();
    int kinds = 0;
    for (int g = 1; g <= 10; ++g)
        for (int i = 0; i < kGroupSizes[g - 1]; ++i)
            if (data->MobLvLoad(g, i) != 0) ++kinds;
    for (int n = 5; n >= 0; --n)
        if (kinds >= kCollectionSteps[n]) {
            GameSharing::UnlockAchivement(n + 1);
            break;
        }
}
