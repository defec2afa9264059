/*
 * Draws a progress line over itself and wipes it at the end. Update limits how often Line's text
 * is written, and Finish, which the destructor also calls, erases it. `drawn_` ties them together:
 * a meter that never drew writes nothing at all.
 */
#include "app/progress_meter.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

// Rounds before splitting, so 59.6 seconds gives 1:00 and not 0:60; 3725 seconds gives 1:02:05.
std::string Duration(double seconds) {
    const long s = std::lround(seconds);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

}  // namespace

ProgressMeter::ProgressMeter(std::string what, std::string unit, long total, std::ostream& err,
                             bool shown)
    : what_(std::move(what)),
      unit_(std::move(unit)),
      total_(total),
      err_(&err),
      shown_(shown),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

// The terminal test looks at descriptor 2, not at `err`, so pass a stream that writes there.
ProgressMeter ProgressMeter::ForStandardError(std::string what, std::string unit, long total,
                                              std::ostream& err) {
    return ProgressMeter(std::move(what), std::move(unit), total, err, isatty(STDERR_FILENO) == 1);
}

ProgressMeter::~ProgressMeter() {
    Finish();
}

std::string ProgressMeter::Line(const std::string& what, const std::string& unit, long done,
                                long total, double seconds) {
    std::string line =
        what + ": " + std::to_string(done) + "/" + std::to_string(total) + " " + unit;
    // Without elapsed time or finished items there is no rate, and the divisions below would have
    // a zero divisor.
    if (seconds <= 0 || done <= 0) return line;
    const double rate = static_cast<double>(done) / seconds;
    char text[32];
    std::snprintf(text, sizeof text, rate >= 10 ? "%.0f/s" : "%.1f/s", rate);
    line += std::string(", ") + text;
    // With 1200 of 10000 done at 850 a second, 8800 / 850 is about 10.4 seconds, shown as 0:10.
    if (done < total) line += ", " + Duration(static_cast<double>(total - done) / rate) + " left";
    return line;
}

void ProgressMeter::Update(long done) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // The final count is drawn even inside the interval, so the line does not stop short of the
    // total.
    if (now - last_ < kRedrawEvery && done < total_) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // Carriage return and erase-to-end redraw the line in place.
    *err_ << "\r\033[K" << Line(what_, unit_, done, total_, seconds) << std::flush;
    drawn_ = true;
}

void ProgressMeter::Finish() {
    if (!drawn_) return;
    *err_ << "\r\033[K" << std::flush;
    drawn_ = false;
}
