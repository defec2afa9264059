/*
 * Gathers tick and drawing times into a running second, then closes it into a finished set of
 * figures that the two formatters turn into text. Maxima are kept up to date as times arrive,
 * while means are worked out from the totals only at closing.
 */
#include "platform/desktop/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

void FrameStats::addTick(double seconds) {
    ++current_.ticks;
    tickTotal_ += seconds;
    current_.tickMaxMs = std::max(current_.tickMaxMs, seconds * 1000);
}

void FrameStats::addDraw(double seconds) {
    ++current_.frames;
    drawTotal_ += seconds;
    current_.drawMaxMs = std::max(current_.drawMaxMs, seconds * 1000);
}

bool FrameStats::advance(double now) {
    // A negative start means the clock has not begun, so the first call only sets it.
    if (secondStart_ < 0) secondStart_ = now;
    // Started at 10.0, a call at 11.3 closes the second and the next starts at 11.0; a call at
    // 12.5 instead restarts at 12.5.
    if (now - secondStart_ < 1.0) return false;
    current_.drawMs = current_.frames ? drawTotal_ * 1000 / current_.frames : 0;
    current_.tickMs = current_.ticks ? tickTotal_ * 1000 / current_.ticks : 0;
    last_ = current_;
    current_ = {};
    drawTotal_ = tickTotal_ = 0;
    // After a stall the next second starts now rather than catching up in empty seconds.
    secondStart_ = now - secondStart_ < 2.0 ? secondStart_ + 1.0 : now;
    return true;
}

std::string FrameStats::logLine(const Second& s) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "fps=%d ticks=%d draw_ms=%.2f draw_max_ms=%.2f tick_ms=%.3f tick_max_ms=%.3f",
                  s.frames, s.ticks, s.drawMs, s.drawMaxMs, s.tickMs, s.tickMaxMs);
    return line;
}

std::string FrameStats::shownLine(const Second& s) {
    char line[160];
    std::snprintf(line, sizeof line, "%d fps  draw %.1f ms  tick %.2f ms  %d ticks/s", s.frames,
                  s.drawMs, s.tickMs, s.ticks);
    return line;
}

}  // namespace desktop
