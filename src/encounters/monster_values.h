#pragma once

#include <optional>

#include "content/monsters.h"
#include "state/fighting_values.h"

// The fighting values of a monster, from its table row, its level and its boss property.

// The level cycle of a group: after C(g) = (g + 4) * 4 defeats the monster comes back as a
// boss and then starts again at level 1. 0 for a group outside 1-10.
int MonsterLevelCycle(int group);

// A new monster starts with full hit points: hp_max equals hp.
struct MonsterValues : FightingValues {
    int attack_kind = 0;
    int reward_exp = 0;
    int reward_gold = 0;
};

// The values of `row` at level L: attack in single precision, the level factors
// L / 3 + 1, L * 0.5 + 1 and L / 50 + 1 rounded to single precision, the rest in double
// precision with hp and speed stored in single precision.
MonsterValues MonsterFightingValues(const MonsterInfo& row, int level);

// A boss property's effect on the values: 5 strong (attack x 1.2), 6 critical (critical
// x 1.1), 7 fast (speed x 1.05, applied twice). For property 6 the result also holds the new
// Monster_CriMinus, a tenth of the critical before the boost.
std::optional<int> ApplyBossProperty(MonsterValues& values, int property);

// Whether a monster at `level` may come as a boss (it does only once it has been beaten):
// at the end of its cycle, and in chapters also at any level beyond it.
bool IsBossCandidate(int group, int level, bool chapter);

// A new boss's property: 4-7 for the magic and breath kinds 11-15, else 1-7. One draw.
int RollBossProperty(int attack_kind);
