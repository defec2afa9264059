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

}  // namespace combat_log
