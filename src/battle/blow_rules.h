#pragma once

#include <array>

#include "battle/actor_state.h"
#include "battle/status_rules.h"
#include "state/fighting_values.h"

class BehavierManager;

// The blow sequence: the critical or the skill, the statuses, the damage, the knockback and
// the hit points of one blow, worked out on the actors' values and states with no picture.
// The screen is told each step as the rules reach it (BlowView), because the pictures draw
// the game's random numbers between the rules' own draws; what happened is also returned.

// The one who strikes.
struct Striker {
    ActorState* state = nullptr;  // a Haste critical hastes it
    int attack = 0;
    int crit_kind = 0;  // the critical rule a critical blow applies
    int property = 0;   // the property a shot or a clash may pass on
    // The party's striker: its weapon class (the hit's sound) and the knight's skill mode.
    int weapon_class = 0;
    int skill = 0;
    // A monster striker: its attack kind (the hit's sound).
    int attack_kind = 0;
};

// The one struck.
struct Struck {
    FightingValues* values = nullptr;
    ActorState* state = nullptr;
    bool monster_rules = false;  // resisted by the boss property, else by armour and helmet
    int armour_property = 0;
    int helmet_property = 0;
    int boss_property = 0;
    bool hard = false;      // a "Strong" item or boss takes less
    bool breathes = false;  // a breathing monster walks on through blows
};

// A status the blow put on the struck; a burning one carries the amount it burns with.
struct PlacedMark {
    StatusMark mark = StatusMark::None;
    bool burns = false;
    int amount = 0;
};

class BlowView {
public:
    virtual ~BlowView() = default;
    virtual void Burst() = 0;  // the hit burst of a shot or a clash
    virtual void Sound(const char* file) = 0;
    virtual void CriticalMark() = 0;
    virtual void Mark(const PlacedMark& mark) = 0;
    virtual void Number(float damage) = 0;
};

struct BlowOutcome {
    int kind = 0;   // the hit kind (kHitRanged, kHitPush, kHitClash)
    int crit = 0;   // the critical kind applied, 0 none
    int skill = 0;  // the striker's skill mode at the blow
    float damage = 0;
    float hp = 0;  // the struck's hit points after it
    bool critical_shown = false;
    bool number_shown = false;
    float knockback = 0;  // the struck's knockback speed after it
    // At most a critical's or a skill's and a property's: fixed room, no allocation a blow.
    static constexpr int kRoom = 4;
    std::array<PlacedMark, kRoom> marks{};
    int mark_count = 0;
    std::array<const char*, kRoom> sounds{};
    int sound_count = 0;
};

// A monster's blow on a party fighter; `knightSkill` is the struck fighter's skill mode (a
// dashing knight bounces off unharmed).
BlowOutcome BlowOnParty(int kind, const Striker& monster, Struck& fighter, int knightSkill,
                        const BehavierManager& rules, BlowView& view);
// A party fighter's blow on a monster or the duel enemy; ends the striker's dash.
BlowOutcome BlowOnEnemy(int kind, Striker& fighter, int& fighterSkill, Struck& monster,
                        const BehavierManager& rules, BlowView& view);

// The sounds of a plain hit by a monster's attack kind and by a weapon class (none: null).
const char* MonsterHitSound(int attackKind);
const char* WeaponHitSound(int weaponClass);
