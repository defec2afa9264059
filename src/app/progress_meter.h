#pragma once

#include <chrono>
#include <ostream>
#include <string>

// A one-line "done/total, rate, time left" meter for long runs, redrawn in place on standard
// error. It shows only when standard error is a terminal: piped or redirected, a run writes
// exactly what it wrote before, so its output can be compared byte for byte.
class ProgressMeter {
public:
    // `what` names the run ("sim"), `unit` what is counted ("battles").
    ProgressMeter(std::string what, std::string unit, long total, std::ostream& err, bool shown);
    // Shown when file descriptor 2 is a terminal.
    static ProgressMeter ForStandardError(std::string what, std::string unit, long total,
                                          std::ostream& err);
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;
    ProgressMeter(ProgressMeter&&) = default;

    // `done` of the total are finished; redraws at most five times a second.
    void Update(long done);
    // Clears the line, so whatever is printed next starts on a clean one.
    void Finish();

    // The line for `done` after `seconds`: "sim: 1200/10000 battles, 850/s, 0:10 left".
    static std::string Line(const std::string& what, const std::string& unit, long done, long total,
                            double seconds);

private:
    std::string what_, unit_;
    long total_;
    std::ostream* err_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_, last_;
};
