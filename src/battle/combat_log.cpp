/*
 * Formats fight events as text lines and records them in the engine's event log. The event
 * functions build a line, with numbers passed through N, and end in Line; no state is kept between
 * calls. Names and modes go in unescaped, so a space inside one would split the field.
 */
#include "battle/combat_log.h"

#include "platform/engine/events.h"
#include "state/shortest_text.h"

namespace combat_log {

namespace {

void Line(std::string text) {
    engine::EventLog::instance().record(engine::EventKind::Battle, std::move(text));
}

// The argument's type picks the overload. A double would fit both equally and not compile.
std::string N(float v) {
    return ShortestText(v);
}
std::string N(int v) {
    return std::to_string(v);
}

}  // namespace

std::string PartyName(int b) {
    return b == 0 ? "knight" : "mercenary";
}

std::string EnemyName(int k, bool duel) {
    // The + binds before the ?:, so a duel gives plain "enemy" and k is ignored.
    return duel ? "enemy" : "monster" + std::to_string(k);
}

void Start(const std::string& mode, float speed) {
    Line("start mode=" + mode + " speed=" + N(speed));
}

void Fighter(const std::string& name, int level, const FightingValues& v) {
    Line("fighter " + name + " level=" + N(level) + " hp=" + N(v.hp) + " attack=" + N(v.attack) +
         " defence=" + N(v.defence) + " speed=" + N(v.speed) + " critical=" + N(v.critical));
}

// kind, crit and skill are all ints, and damage and hp both floats, so swapped arguments compile
// and show only in the log.
void Hit(const std::string& name, const std::string& by, int kind, int crit, int skill,
         float damage, float hp) {
    Line("hit " + name + " by=" + by + " kind=" + N(kind) + " crit=" + N(crit) +
         " skill=" + N(skill) + " damage=" + N(damage) + " hp=" + N(hp));
}

void Heal(const std::string& name, float amount, float hp) {
    Line("heal " + name + " amount=" + N(amount) + " hp=" + N(hp));
}

void Dot(const std::string& name, float amount, float hp) {
    Line("dot " + name + " amount=" + N(amount) + " hp=" + N(hp));
}

void Meteor(float x) {
    Line("meteor x=" + N(x));
}

void Dies(const std::string& name) {
    Line("dies " + name);
}

void End(const std::string& outcome, int gold, int exp, int reward, int ticks) {
    Line("end outcome=" + outcome + " gold=" + N(gold) + " exp=" + N(exp) + " reward=" + N(reward) +
         " ticks=" + N(ticks));
}

void Reward(int kind, float factor, int amount, const std::string& item) {
    std::string text = "reward kind=" + N(kind) + " factor=" + N(factor) + " amount=" + N(amount);
    // An empty text, as GivenReward::ItemText gives without an item, leaves the field out
    // altogether.
    if (!item.empty()) text += " item=" + item;
    Line(std::move(text));
}

void LevelUp(int level, int apMax) {
    Line("levelup level=" + N(level) + " ap_max=" + N(apMax));
}

void Saved(int gold, int level, int exp) {
    Line("saved gold=" + N(gold) + " level=" + N(level) + " exp=" + N(exp));
}

}  // namespace combat_log
