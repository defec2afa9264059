#pragma once

#include <string>

#include "state/fighting_values.h"

// The combat log: every event of a fight as one line of the engine's event log (kind
// "battle"), so --log shows "TICK battle ...". The lines are for players and testers alike:
// a fight can be read back and every blow checked against the damage rules. Numbers are
// printed shortest, so each reads back to the value the game holds.
namespace combat_log {

// The names the lines give the fighters.
std::string PartyName(int b);             // "knight", "mercenary"
std::string EnemyName(int k, bool duel);  // "monster0"-"monster2", or "enemy" in a duel
inline constexpr const char* kMeteor = "meteor";

// mode: "scan", "chapter", "dungeon" or "duel".
void Start(const std::string& mode, float speed);
void Fighter(const std::string& name, int level, const FightingValues& v);
// kind 3, 5 or 8; crit the critical kind applied to the blow (0 none); skill the attacker's
// skill mode at the blow; damage the amount the blow takes off (0 when it takes nothing).
void Hit(const std::string& name, const std::string& by, int kind, int crit, int skill,
         float damage, float hp);
void Heal(const std::string& name, float amount, float hp);
void Dot(const std::string& name, float amount, float hp);
void Meteor(float x);
void Dies(const std::string& name);
// outcome: "victory", "walk-off" or "defeat".
void End(const std::string& outcome, int gold, int exp, int reward, int ticks);

// The result of a won battle. kind 1 gold (factor the multiplier; 1 for a chapter's gold),
// 2 an item (factor its rank; amount 0), 3 action points in a duel (factor 0) or AP potions
// in a chapter (factor 1); amount what was given. item: "KIND:ROW:PROPERTY" for an item,
// empty otherwise.
void Reward(int kind, float factor, int amount, const std::string& item);
// The knight reached `level` in the EXP animation; ap_max the action-point maximum now.
void LevelUp(int level, int apMax);
// The result has stored the knight's level and EXP and the gold (the stored total).
void Saved(int gold, int level, int exp);

}  // namespace combat_log
