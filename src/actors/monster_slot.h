#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actors/status_list.h"
#include "battle/monster_motion.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "state/fighting_values.h"

// One encounter slot: which monster it holds, its fighting values, its state in battle (the
// battle's half is MonsterBody) and its pictures.
// In a duel slot 0 holds the friend's knight, with its equipment properties.
struct MonsterSlot : MonsterBody {
    int group = 0;   // 1-10; 0: the slot is empty
    int number = 0;  // 0-based row of the group's table
    int reward_exp = 0;
    int reward_gold = 0;
    int level = 0;
    std::string name;  // in the current language
    uint8_t is_boss = 0;

    StatusList effects;  // status pictures on the monster

    engine::NodeHandle<engine::Sprite> sprite;
    engine::NodeHandle<engine::Sprite> boss_mark;  // the preview's "mark_boss.png"
    engine::NodeHandle<engine::Sprite> boss_aura;  // the battle's "bossfx%d_1.png"

    FightingValues& values() { return *this; }
    const FightingValues& values() const { return *this; }
    ActorState& actor() { return *this; }
};
