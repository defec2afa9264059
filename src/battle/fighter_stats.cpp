/*
 * Turns a level and item rows into the numbers a fighter takes into battle. KnightStats uses the
 * knight's own level, DuelKnightStats a fixed level 20, and SoldierStats bare table rows without
 * enhancement. The knight builders only copy the item properties; ApplyKnightProperties multiplies
 * them in afterwards and must run once per built FighterStats, since a second run would compound
 * the factors.
 */
#include "battle/fighter_stats.h"

#include <algorithm>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"
#include "encounters/behavier_manager.h"
#include "state/record_rules.h"

namespace {

constexpr int kDuelEnhanceCap = 9;
constexpr int kDuelLevelFactor = 3;  // level 20: 20 / 10 + 1

// When WeaponRow finds nothing, row 0 stands in, so the formulas have an item to read; Armour and
// Helmet do the same.
const WeaponInfo& Weapon(int row) {
    const WeaponInfo* w = WeaponRow(row);
    return w != nullptr ? *w : i_WeaponInfo[0];
}
const ArmorInfo& Armour(int row) {
    const ArmorInfo* a = ArmorRow(row);
    return a != nullptr ? *a : i_ArmorInfo[0];
}
const HeadInfo& Helmet(int row) {
    const HeadInfo* h = HeadRow(row);
    return h != nullptr ? *h : i_HeadInfo[0];
}

int SafeProperty(int property) {
    return property >= 0 && property < kPropertyCount ? property : kPropertyNone;
}
int SafeEnhance(int enhance, int cap) {
    return std::clamp(enhance, 0, cap);
}
// Zero is allowed but nothing lower: LevelZeroPenalty would divide by zero at -1.
int SafeLevel(int level) {
    return std::clamp(level, 0, kMaxLevel);
}

// The enhanced base values of the three items.
struct Enhanced {
    int attack;    // trunc(u + W.attack * (1 + 0.4 u))
    int speed;     // trunc(u + W.speed * (1 + 0.01 u))
    int defence;   // trunc(u + A.defence * (1 + 0.4 u))
    int hp_bonus;  // trunc(u + H.hp_bonus * (1 + 0.5 u))
    int critical;  // trunc(u + H.critical * (1 + 0.1 u))
};

// Values are cut to int here, before any level factor, so fractions are lost early. A weapon of
// attack 10 at enhance 5 gives 5 + 10 × 3 = 35.
Enhanced Enhance(const KnightLoadout& l, int cap) {
    const WeaponInfo& w = Weapon(l.weapon.row);
    const ArmorInfo& a = Armour(l.armour.row);
    const HeadInfo& h = Helmet(l.helmet.row);
    const int uW = SafeEnhance(l.weapon.enhance, cap);
    const int uA = SafeEnhance(l.armour.enhance, cap);
    const int uH = SafeEnhance(l.helmet.enhance, cap);
    return {
        static_cast<int>(uW + w.attack * (1 + 0.4 * uW)),
        static_cast<int>(uW + static_cast<double>(w.speed) * (1 + 0.01 * uW)),
        static_cast<int>(uA + a.defence * (1 + 0.4 * uA)),
        static_cast<int>(uH + h.hp_bonus * (1 + 0.5 * uH)),
        static_cast<int>(uH + h.critical * (1 + 0.1 * uH)),
    };
}

// Class, critical effect and rank come from the weapon's table row, while properties belong to the
// single item carried and come from the loadout.
void TakeWeaponAndProperties(FighterStats& s, const KnightLoadout& l) {
    const WeaponInfo& w = Weapon(l.weapon.row);
    s.weapon_class = w.weapon_class;
    s.crit_effect = w.crit_effect;
    s.weapon_rank = w.rank;
    s.weapon_property = SafeProperty(l.weapon.property);
    s.armour_property = SafeProperty(l.armour.property);
    s.helmet_property = SafeProperty(l.helmet.property);
}

// 1 at level 0, 0 from level 1 on: a level-0 fighter's critical term turns negative.
int LevelZeroPenalty(int level) {
    // Integer division does the work: 1 / 1 is 1, 1 / 2 is already 0.
    return 1 / (level + 1);
}

}  // namespace

FighterStats KnightStats(int level, const KnightLoadout& loadout) {
    const int L = SafeLevel(level);
    const double F = L / 10.0 + 1;
    const Enhanced e = Enhance(loadout, kMaxEnhance);
    const ArmorInfo& a = Armour(loadout.armour.row);

    FighterStats s;
    s.attack = static_cast<int>(10 + e.attack * F);
    s.defence = static_cast<int>(e.defence * 1.2 * F);
    s.hp = static_cast<float>(F * 400 * (e.hp_bonus / 30.0 + 1));
    s.hp_max = s.hp;
    s.speed =
        static_cast<float>(0.6 + 0.2 * 0.8 * e.speed * 12 / (3 * a.weight + 5) * (L / 200.0 + 1));
    // With e.critical at 20 this gives 21 from level 1 on, but 1 at level 0, where the factor is
    // -0.1.
    s.critical = static_cast<int>(3 + e.critical * (0.9 - LevelZeroPenalty(L)));
    TakeWeaponAndProperties(s, loadout);
    return s;
}

FighterStats DuelKnightStats(const KnightLoadout& loadout) {
    const Enhanced e = Enhance(loadout, kDuelEnhanceCap);
    const ArmorInfo& a = Armour(loadout.armour.row);
    // The weight factor, the hit points and the factor 1.1 are single-precision values; the
    // rest is double precision.
    const float weight = 12.0f / static_cast<float>(5 + 3 * a.weight);
    const float hpFactor = static_cast<float>(e.hp_bonus) / 30.0f + 1.0f;

    FighterStats s;
    s.attack = static_cast<int>(10 + kDuelLevelFactor * e.attack);
    s.defence = static_cast<int>(e.defence * 1.2 * kDuelLevelFactor);
    // 1200 is KnightStats' 400 times the level factor 3; the 1.1 in the speed is likewise L / 200
    // + 1 at level 20.
    s.hp = hpFactor * 1200.0f;
    s.hp_max = s.hp;
    s.speed = static_cast<float>(0.6 + e.speed * 0.8 * static_cast<double>(weight) *
                                           static_cast<double>(1.1f) * 0.2);
    s.critical = static_cast<int>(3 + e.critical * 0.9);
    TakeWeaponAndProperties(s, loadout);
    return s;
}

FighterStats SoldierStats(int level, int weapon_row, int armour_row, int helmet_row) {
    const int L = SafeLevel(level);
    const double F = L / 10.0 + 1;
    const WeaponInfo& w = Weapon(weapon_row);
    const ArmorInfo& a = Armour(armour_row);
    const HeadInfo& h = Helmet(helmet_row);

    FighterStats s;
    s.attack = static_cast<int>(10 + w.attack * F);
    s.defence = static_cast<int>(a.defence * 1.2 * F);
    s.hp = static_cast<float>(F * 400 * (h.hp_bonus / 30.0 + 1));
    s.hp_max = s.hp;
    // The weapon speed is cut to int before scaling, as in Enhance, so a soldier moves like a
    // knight of the same level with the same unenhanced items.
    s.speed = static_cast<float>(0.6 + 0.2 * 0.8 * static_cast<int>(w.speed) * 12 /
                                           (3 * a.weight + 5) * (L / 200.0 + 1));
    s.critical = static_cast<int>(3 + h.critical * (0.9 - LevelZeroPenalty(L)));
    s.weapon_class = w.weapon_class;
    s.crit_effect = w.crit_effect;
    s.weapon_rank = w.rank;
    return s;
}

std::optional<int> ApplyKnightProperties(FighterStats& s) {
    const BehavierManager rules;
    s.attack = static_cast<int>(s.attack * rules.Pro_Strong(s.weapon_property));
    s.speed = static_cast<float>(s.speed * rules.Pro_Fast(s.weapon_property));
    s.critical = static_cast<int>(s.critical * rules.Pro_Critical(s.weapon_property));
    // Speed takes a factor from each of the three items, while attack and critical take the
    // weapon's alone.
    s.speed = static_cast<float>(s.speed * rules.Pro_Fast(s.helmet_property));
    s.speed = static_cast<float>(s.speed * rules.Pro_Fast(s.armour_property));
    // The tenth is taken after the weapon's factor has gone in, and is the same whether one or
    // both items have the property; 57 gives 5. It is returned, not added to s.
    if (s.helmet_property == kPropertyCritical || s.armour_property == kPropertyCritical)
        return s.critical / 10;
    return std::nullopt;
}
