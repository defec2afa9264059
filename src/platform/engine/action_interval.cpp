/*
 * Moves an action's clock, finishes it with an exact update(1.0) and returns the overshoot,
 * clamped because the tolerance may end it slightly early.
 */
#include <algorithm>

#include "platform/engine/action.h"

namespace engine {

double IntervalAction::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return 0;
}

}  // namespace engine
