/*
 * Derives a monster's fighting values from its table row and level, then decides on and applies
 * boss traits. ApplyBossProperty changes values that MonsterFightingValues has already filled, and
 * calling it again would compound the boost.
 */
#include "encounters/monster_values.h"

#include <algorithm>
#include <cstdlib>

#include "encounters/behavier_manager.h"

int MonsterLevelCycle(int group) {
    if (group < 1 || group > content::kMonsterGroups) return 0;
    // Group 1 has a cycle of 20 levels, group 10 one of 56.
    return (group + 4) * 4;
}

MonsterValues MonsterFightingValues(const MonsterInfo& row, int level) {
    const double L = level;
    const float third = static_cast<float>(L / 3.0 + 1.0);
    const float half = static_cast<float>(L * 0.5 + 1.0);
    const float fiftieth = static_cast<float>(L / 50.0 + 1.0);

    MonsterValues v;
    // At level 3 the factor is 2, so a row attack of 10 gives 5 + 20 = 25.
    v.attack = static_cast<int>(5.0f + static_cast<float>(row.attack) * third);
    v.defence = static_cast<int>(row.defence * 1.2 * static_cast<double>(third));
    v.hp = static_cast<float>(10.0 + row.hp * 1.3 * static_cast<double>(half));
    v.speed = static_cast<float>(0.6 + static_cast<double>(row.speed) * 0.8 *
                                           static_cast<double>(fiftieth) * 0.2);
    v.hp_max = v.hp;
    v.critical = static_cast<int>(3.0 + row.critical * 0.9);
    v.attack_kind = row.attack_kind;
    v.reward_exp = std::max(1, static_cast<int>(row.reward * (0.7 + (L * 0.3) * 0.3)));
    // Gold follows the experience after its floor of 1, and truncates: 1 experience gives 0 gold.
    v.reward_gold = static_cast<int>(v.reward_exp * 0.8);
    return v;
}

std::optional<int> ApplyBossProperty(MonsterValues& v, int property) {
    const BehavierManager rules;
    std::optional<int> criMinus;
    // Read before the boost below: a critical of 50 gives 5 here and then rises to 55.
    if (property == kPropertyCritical) criMinus = v.critical / 10;
    v.attack = static_cast<int>(v.attack * rules.Pro_Strong(property));
    v.speed = static_cast<float>(v.speed * rules.Pro_Fast(property));
    v.critical = static_cast<int>(v.critical * rules.Pro_Critical(property));
    v.speed = static_cast<float>(v.speed * rules.Pro_Fast(property));
    return criMinus;
}

bool IsBossCandidate(int group, int level, bool chapter) {
    const int cycle = MonsterLevelCycle(group);
    if (cycle == 0) return false;
    if (chapter && level > cycle) return true;
    // For group 1 this holds at levels 20 and 40; level 21 passes only in chapters, through the
    // line above.
    return level % cycle == 0;
}

int RollBossProperty(int attack_kind) {
    if (attack_kind >= 11 && attack_kind <= 15) return 4 + static_cast<int>(lrand48() % 4);
    return 1 + static_cast<int>(lrand48() % 7);
}
