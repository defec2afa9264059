/*
 * Works out the check-in streak from one stored number and today's date, without reading a clock
 * or saving anything. The caller stores newValue and pays DailyRewardOf(day).
 */
#include "screens/hub/daily_check.h"

#include <algorithm>
#include <iterator>

namespace {

// Month codes ((month + 1) × 100 + day) of every month's last day; February has two, so a
// leap year's 29th also leads on to the 1st.
constexpr int kMonthEnds[] = {131, 228, 229, 331, 430, 531, 630, 731, 831, 930, 1031, 1130, 1231};

constexpr DailyReward kRewards[kDailyStreakDays] = {
    {3000, 0}, {5000, 0}, {0, 1}, {10000, 0}, {0, 2}};

bool IsMonthEnd(int code) {
    return std::find(std::begin(kMonthEnds), std::end(kMonthEnds), code) != std::end(kMonthEnds);
}

}  // namespace

DailyCheckOutcome DailyCheckFor(int stored, int month, int day) {
    const int streak = (stored / 10000) % 10;
    const int code = stored % 10000;
    const int today = (month + 1) * 100 + day;
    DailyCheckOutcome out;
    if (streak == 0) {
        out.day = 1;
    } else if (code == today) {
        out.alreadyDone = true;
        return out;
    } else {
        // Stored 30131 is streak 3 on code 131. On 1 February nextDay fails, as 1 is not 2, but
        // afterMonthEnd holds, so the day is 4 and newValue 40201. After day 5 the streak starts
        // again at 1.
        const bool nextDay = code / 100 == month + 1 && day == code % 100 + 1;
        const bool afterMonthEnd = day == 1 && IsMonthEnd(code);
        out.day = (nextDay || afterMonthEnd) ? (streak >= kDailyStreakDays ? 1 : streak + 1) : 1;
    }
    out.newValue = out.day * 10000 + today;
    return out;
}

DailyReward DailyRewardOf(int day) {
    if (day < 1 || day > kDailyStreakDays) return {};
    return kRewards[day - 1];
}
