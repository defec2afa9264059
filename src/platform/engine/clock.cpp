/*
 * Gives the time in epoch seconds, either from the system or, once fixed, from a base plus whole
 * seconds of counted ticks: 59 ticks add 0, 60 add 1.
 */
#include "platform/engine/clock.h"

#include <ctime>

namespace engine {

WallClock& WallClock::instance() {
    static WallClock* clock = new WallClock();
    return *clock;
}

int64_t WallClock::now() const {
    if (!fixed_) return int64_t(std::time(nullptr));
    return base_ + ticks_ / 60;
}

void WallClock::useSystemTime() {
    fixed_ = false;
    ticks_ = 0;
}

void WallClock::setFixed(int64_t epochSeconds) {
    fixed_ = true;
    base_ = epochSeconds;
    ticks_ = 0;
}

void WallClock::advanceSeconds(int64_t seconds) {
    // Real time is first frozen at the present second, so the jump starts there.
    if (!fixed_) setFixed(int64_t(std::time(nullptr)));
    base_ += seconds;
}

void WallClock::onTick() {
    if (fixed_) ++ticks_;
}

}  // namespace engine
