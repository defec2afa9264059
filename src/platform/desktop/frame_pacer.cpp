#include "platform/desktop/frame_pacer.h"

#include <algorithm>

namespace desktop {

int FramePacer::advance(double elapsedSeconds) {
    accumulated_ += std::clamp(elapsedSeconds, 0.0, maxCatchUp_);
    accumulated_ = std::min(accumulated_, maxCatchUp_);
    // A hair of tolerance so that a frame of exactly one tick (as measured in floating
    // point) runs that tick instead of waiting for the next frame.
    constexpr double kTolerance = 1e-9;
    int ticks = 0;
    while (accumulated_ + kTolerance >= tick_) {
        accumulated_ -= tick_;
        ++ticks;
    }
    accumulated_ = std::max(accumulated_, 0.0);
    return ticks;
}

}  // namespace desktop
