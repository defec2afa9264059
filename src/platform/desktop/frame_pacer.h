#pragma once

namespace desktop {

// Turns real time into fixed 1/60 s ticks: elapsed time is gathered and spent in whole
// ticks. After a stall (a dragged window, a breakpoint) at most `maxCatchUp` seconds are
// made up, so the game never races through a burst of ticks.
class FramePacer {
public:
    explicit FramePacer(double tickSeconds, double maxCatchUp = 0.25)
        : tick_(tickSeconds), maxCatchUp_(maxCatchUp) {}

    // How many ticks to run now, after `elapsedSeconds` more of real time.
    int advance(double elapsedSeconds);
    // Seconds until the next tick is due.
    double untilNextTick() const { return tick_ - accumulated_; }
    // Forgets the gathered time (after the game was in the background).
    void reset() { accumulated_ = 0; }

private:
    double tick_;
    double maxCatchUp_;
    double accumulated_ = 0;
};

}  // namespace desktop
