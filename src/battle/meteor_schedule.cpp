/*
 * Times meteors by matching a stored tick count exactly, and picks and tests where they land.
 */
#include "battle/meteor_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr float kBlastReach = 40;
constexpr float kEdge = 30;
}  // namespace

bool MeteorSchedule::Due(int count) {
    // The count must reach next_ exactly; one that jumped past it would match nothing afterwards.
    if (count != next_) return false;
    interval_ = std::max(kShortestInterval, static_cast<int>(interval_ * 0.8));
    next_ += interval_;
    return true;
}

float MeteorLandingX(float width) {
    const long span = std::max(1L, static_cast<long>(width - 2 * kEdge));
    return static_cast<float>(lrand48() % span) + kEdge;
}

bool InBlast(float meteorX, float x) {
    return std::fabs(x - meteorX) < kBlastReach;
}
