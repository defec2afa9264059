#pragma once

#include <string>

namespace desktop {

// The window's frame figures over each second of real time: frames drawn, ticks run, and the
// mean and longest time spent drawing a frame (up to presenting it) and running a tick.
class FrameStats {
public:
    struct Second {
        int frames = 0;
        int ticks = 0;
        double drawMs = 0, drawMaxMs = 0;  // mean and longest, over the frames drawn
        double tickMs = 0, tickMaxMs = 0;  // over the ticks run
    };

    void addTick(double seconds);
    void addDraw(double seconds);
    // Moves the clock to `now` (seconds); true when a second has closed since the last one
    // did, its figures then in last(). A stall of several seconds closes one second.
    bool advance(double now);
    const Second& last() const { return last_; }

    // "fps=60 ticks=60 draw_ms=1.20 draw_max_ms=2.05 tick_ms=0.04 tick_max_ms=0.11"
    static std::string logLine(const Second& s);
    // What the window shows: "60 fps · draw 1.2 ms · tick 0.04 ms · 60 ticks/s"
    static std::string shownLine(const Second& s);

private:
    Second current_;
    double drawTotal_ = 0, tickTotal_ = 0;
    double secondStart_ = -1;
    Second last_;
};

}  // namespace desktop
