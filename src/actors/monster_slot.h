#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actors/status_list.h"
#include "battle/actor_state.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "state/fighting_values.h"

// One encounter slot: which monster it holds, its fighting values, and its state in battle.
// In a duel slot 0 holds the friend's knight, with its equipment properties.
struct MonsterSlot : FightingValues, ActorState {
    int group = 0;   // 1-10; 0: the slot is empty
    int number = 0;  // 0-based row of the group's table
    int attack_kind = 0;
    int boss_property = 0;  // 0 none, 1-7 a boss's property
    int reward_exp = 0;
    int reward_gold = 0;
    int level = 0;
    std::string name;  // in the current language
    int is_large = 0;
    uint8_t is_boss = 0;

    // The duel enemy's equipment (a monster keeps 0 here).
    int weapon_property = 0;
    int armour_property = 0;
    int helmet_property = 0;
    int crit_effect = 0;

    StatusList effects;  // status pictures on the monster

    engine::NodeHandle<engine::Sprite> sprite;
    engine::NodeHandle<engine::Sprite> boss_mark;  // the preview's "mark_boss.png"
    engine::NodeHandle<engine::Sprite> boss_aura;  // the battle's "bossfx%d_1.png"
    std::unique_ptr<BehavierManager> checker;

    FightingValues& values() { return *this; }
    const FightingValues& values() const { return *this; }
    ActorState& actor() { return *this; }
};
