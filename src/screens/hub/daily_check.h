#pragma once

// The daily check-in: a stored value streak × 10000 + (month + 1) × 100 + day, a streak of up
// to five days that survives month ends, and the reward of each day. The year is not
// stored, so the same date a year later counts as already done.

inline constexpr int kDailyStreakDays = 5;
inline constexpr int kDailyCheckAP = 60;

struct DailyCheckOutcome {
    bool alreadyDone = false;  // today's check-in is in the stored value: nothing to show
    int day = 0;               // 1-5: the day of the streak to show and pay
    int newValue = 0;          // what to store
};

// `month` 0-11 and `day` 1-31 of today in UTC.
DailyCheckOutcome DailyCheckFor(int stored, int month, int day);

struct DailyReward {
    int gold = 0;
    int potions = 0;
};
DailyReward DailyRewardOf(int day);  // nothing for a day outside 1-5
