#pragma once

#include <array>
#include <span>

#include "content/table_sizes.h"

// One monster row. A monster is addressed by (group 1-10, number = 0-based row of its group);
// "mob%d_%d_1.png" / "mob%d_%d_2.png" take the group and number + 1.
struct MonsterInfo {
    int group;            // equal to the table's number
    int hp;               // base hit points
    int attack;           // base attack
    int defence;          // base defence
    float speed;          // base speed
    int critical;         // base critical chance points
    int attack_kind;      // 1-8 or 11-15
    int reserved;         // always 0
    int reward;           // base experience; gold is 0.8 of it
    const char* name_ko;  // a "\n" inside a name breaks it into two lines
    const char* name_en;
    const char* name_ja;
    int is_large;  // 1 for large monsters
};

extern const std::array<MonsterInfo, 6> i_Monster1Info;
extern const std::array<MonsterInfo, 7> i_Monster2Info;
extern const std::array<MonsterInfo, 8> i_Monster3Info;
extern const std::array<MonsterInfo, 9> i_Monster4Info;
extern const std::array<MonsterInfo, 8> i_Monster5Info;
extern const std::array<MonsterInfo, 7> i_Monster6Info;
extern const std::array<MonsterInfo, 6> i_Monster7Info;
extern const std::array<MonsterInfo, 5> i_Monster8Info;
extern const std::array<MonsterInfo, 4> i_Monster9Info;
extern const std::array<MonsterInfo, 4> i_Monster10Info;

// The rows of group 1-10; empty for any other group.
std::span<const MonsterInfo> MonsterGroup(int group);

// Row count of group 1-10; 0 for any other group.
int MonsterRowCount(int group);

// The row, or nullptr when (group, number) names no monster.
const MonsterInfo* FindMonster(int group, int number);

// The row, or an all-zero row with empty names (group 0) when (group, number) names no
// monster, so a stale slot reads as "no monster" instead of reading past a table.
const MonsterInfo& MonsterRow(int group, int number);
