#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/watched_node.h"
#include "effects/effect.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/sprite.h"

// One encounter slot: which monster it holds, its fighting values, and its state in battle.
// In a duel slot 0 holds the friend's knight, with its equipment properties.
struct MonsterSlot {
    int group = 0;   // 1-10; 0: the slot is empty
    int number = 0;  // 0-based row of the group's table
    int attack = 0;
    int defence = 0;
    float hp = 0;
    float hp_max = 0;
    float speed = 0;
    int critical = 0;  // percent points
    int attack_kind = 0;
    int boss_property = 0;  // 0 none, 1-7 a boss's property
    int reward_exp = 0;
    int reward_gold = 0;
    int level = 0;
    std::string name;  // in the current language
    int is_large = 0;
    uint8_t is_boss = 0;
    uint8_t crit_ready = 0;  // the first blow is a critical hit

    // The duel enemy's equipment (a monster keeps 0 here).
    int weapon_property = 0;
    int armour_property = 0;
    int helmet_property = 0;
    int crit_effect = 0;

    // Battle state.
    int motion_state =
        0;  // 1 move, 2 attack, 3 light knockback, 4 dying, 5 push-back, 6 wait, 8 clash
    int shown_motion = 0;
    float knockback_speed = 0;
    int haste_timer = 0;
    int stun_timer = 0;
    int freeze_timer = 0;
    int guard_break_timer = 0;
    int curse_timer = 0;
    float walk_gauge = 240;
    int attack_countdown = 30;
    int bob_counter = 0;
    int move_effect_counter = 0;
    int die_velocity_x = 0;
    int die_velocity_y = 0;
    std::vector<std::unique_ptr<CEffect>> effects;  // status effects on the monster

    WatchedNode<engine::Sprite> sprite;
    WatchedNode<engine::Sprite> boss_mark;  // the preview's "mark_boss.png"
    WatchedNode<engine::Sprite> boss_aura;  // the battle's "bossfx%d_1.png"
    std::unique_ptr<BehavierManager> checker;
};
