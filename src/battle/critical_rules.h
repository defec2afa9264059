#pragma once

#include "battle/status_rules.h"

// What a critical hit does, by critical kind 1-15: a weapon's crit_effect, or a monster's
// attack kind. Every kind outside 1-15 does nothing.
struct CriticalRule {
    float multiplier = 1.0f;       // on the blow's damage
    bool skips_defence = false;    // Penetration
    bool splashes = false;         // Explosion: a party projectile hits every monster near
    bool hastes_attacker = false;  // Haste
    bool heals_instead = false;    // Healing: a ranged shooter heals a friend and fires nothing
    bool pushes_ranged = false;    // a ranged blow pushes twice as far
    StatusStep status;             // what the target keeps
    const char* sound = nullptr;   // played on the blow unless a status's own sound stands
};

inline constexpr int kCritFatal = 1;
inline constexpr int kCritPenetration = 2;
inline constexpr int kCritExplosion = 3;
inline constexpr int kCritHaste = 4;
inline constexpr int kCritHealing = 5;
inline constexpr int kCritStun = 6;
inline constexpr int kCritPushing = 7;
inline constexpr int kCritKinds = 15;

inline constexpr int kHasteTicks = 200;

const CriticalRule& CriticalRuleOf(int kind);

// The statuses the four attacking properties leave, each after its own roll, on hits that
// land (kinds 3 and 8): 1 frost, 2 fire, 3 poison, 4 stun. Null for any other property.
const StatusStep* PropertyStatusOf(int property);
// The property's own roll (BehavierManager::Pro_Freeze, Pro_Fire, Pro_Poison, Pro_Stun): one
// draw for properties 1-4, none and false for any other.
class BehavierManager;
bool RollProperty(const BehavierManager& rules, int property);
