/*
 * Credits action points for the wall-clock time that passed since the saved stamp, and draws
 * dungeon numbers. At or above the cap the catch-up returns early, leaving stamp and running count
 * untouched.
 */
#include "screens/hub/hub_action_points.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/clock.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/action_points.h"

void CatchUpActionPointsAtHub() {
    DataManager* data = DataManager::get_instance();
    const int cap = data->APtotalLoad();
    const int ap = data->APpresentLoad();
    if (ap >= cap) return;
    const int64_t now = engine::WallClock::instance().now();
    // A stamp in the future (the clock was set back) gives nothing rather than taking away.
    const int64_t elapsed = std::max<int64_t>(0, now - data->DeTLoad());
    const int64_t counted = std::clamp(m_RecoveryTimeCount, 0, kRecoverySeconds);
    // Half a period already counted plus one and a half elapsed gives two points; 64-bit
    // arithmetic holds until the cap is applied.
    const int64_t caught = int64_t(ap) + (counted + elapsed) / kRecoverySeconds;
    data->APpresentSave(int(std::min<int64_t>(caught, cap)));
    data->DeTSave(now);
    if (data->APpresentLoad() < cap) m_RecoveryTimeCount = int(now % kRecoverySeconds);
}

long long RandomDungeonNumber() {
    return static_cast<long long>(lrand48()) % 999999999999LL;
}
