/*
 * Settles saved action points against the wall clock, pays back an owed refund and scales
 * experience for its bar.
 */
#include "ui/action_points.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/clock.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

void CatchUpActionPoints() {
    DataManager* data = DataManager::get_instance();
    int cap = data->APtotalLoad();
    int ap = data->APpresentLoad();
    if (ap >= cap) return;
    int64_t now = engine::WallClock::instance().now();
    int64_t elapsed = std::max<int64_t>(0, now - data->DeTLoad());
    // 64 bits hold the sum after a long absence until the cap applies: 3 points plus 400 / 180
    // gives 5.
    int64_t caught = int64_t(ap) + elapsed / kRecoverySeconds;
    data->APpresentSave(int(std::min<int64_t>(caught, cap)));
    data->DeTSave(now);
}

void PayPendingChapterRefund() {
    DataManager* data = DataManager::get_instance();
    const int refund = data->PendingRefundLoad();
    if (refund <= 0) return;
    data->APpresentSave(data->APpresentLoad() + refund);
    // Zeroed so that a later call pays nothing.
    data->PendingRefundSave(0);
}

void CatchUpActionPointsOnForeground() {
    CatchUpActionPoints();
    DataManager* data = DataManager::get_instance();
    // Still below the cap, the stamp was just renewed; a stamp of 1000 gives a count of 100.
    if (data->APpresentLoad() < data->APtotalLoad())
        m_RecoveryTimeCount = int(data->DeTLoad() % kRecoverySeconds);
}

float ExperienceFraction(int level, int exp) {
    const int needed = ExpToNextLevel(level);
    if (needed <= 0) return 0;
    return float(double(exp) / double(needed));
}
