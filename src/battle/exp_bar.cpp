/*
 * Moves a result's EXP into the level bar, one StepExpBar call at a time until it answers Done.
 */
#include "battle/exp_bar.h"

#include <algorithm>

#include "state/record_rules.h"

int ExpBarStepSize(int remaining) {
    const int tenth = remaining / 10;
    return tenth < 1 ? remaining : tenth;
}

ExpStep StepExpBar(ExpBar& bar) {
    if (bar.remaining < 1) return ExpStep::Done;
    const int step = ExpBarStepSize(bar.remaining);
    const int room = ExpToNextLevel(bar.level) - bar.exp;
    if (step < room) {
        bar.exp += step;
        bar.remaining -= step;
        return ExpStep::Filled;
    }
    if (bar.level >= kMaxLevel) {
        bar.exp = ExpToNextLevel(bar.level) - 1;
        bar.remaining = 0;
        return ExpStep::Filled;
    }
    // At level 1 (600 needed) with 550 in the bar and 1000 to come, the step of 100 exceeds the
    // room of 50: level 2, bar 0, 950 left.
    bar.level += 1;
    bar.exp = 0;
    // An over-full bar has negative room, which must not add EXP.
    bar.remaining -= std::max(room, 0);
    return ExpStep::LevelUp;
}

float ExpBarScale(int level, int exp) {
    const int need = ExpToNextLevel(level);
    return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f;
}

int ActionPointMaximum(int level) {
    return (level + 49) * 2;
}
