#pragma once

#include <array>
#include <memory>

#include "battle/actor_state.h"
#include "battle/body_motion.h"
#include "encounters/barcode_encounter.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/geometry.h"
#include "state/fighting_values.h"

// What the monsters' motion reads of a slot besides its fighting values and its body: how it
// attacks, its boss property and size, and in a duel the enemy knight's equipment and its own
// rolls. The actors' slot adds the pictures and the rest of the encounter.
struct MonsterBody : FightingValues, ActorState {
    int attack_kind = 0;
    int boss_property = 0;  // 0 none, 1-7 a boss's property
    int is_large = 0;

    // The duel enemy's equipment (a monster keeps 0 here).
    int weapon_property = 0;
    int armour_property = 0;
    int helmet_property = 0;
    int crit_effect = 0;

    std::unique_ptr<BehavierManager> checker;  // the duel enemy's own rolls
};

// A shot a monster lets go: where it starts and what it is. When sets_hits is false the shot
// keeps the hit states its launch gives it.
struct ShotLaunch {
    int shooter = 0;
    engine::Vec2 at{};
    int variant = 0;
    bool piercing = false;
    int kind = 0;
    bool sets_hits = false;
    std::array<int, 3> hits{};
};

// What the monsters' motion asks the screen to show, in the order the rules reach it. A
// picture may draw from the game's generator, so the rules call these exactly where the
// battle has always made its pictures; a battle nobody watches may show nothing.
class MonsterMotionView {
public:
    virtual ~MonsterMotionView() = default;
    // The first tick of a new motion of slot k (already in motion_state): its pose and its
    // strike, before the motion's own rules.
    virtual void ShowMotion(int k) = 0;
    virtual void Dust(engine::Vec2 at, bool fast) = 0;
    // The shot is part of the battle: the screen keeps it in the monsters' list.
    virtual void Launch(const ShotLaunch& shot) = 0;
    // The healer's critical heals `target`: the screen puts the heal status on it.
    virtual void Heal(int healer, int target) = 0;
    // Every tick of a dying slot, before its flight.
    virtual void ShowDying(int k) = 0;
};

// The monster side of a battle tick, as the rules see it: its three slots (in a duel only
// slot 0 fights), the speeds and the party's critical guard.
// Every slot has its body.
struct MonsterRoster {
    std::array<MonsterBody*, kEncounterSlots> bodies{};
    bool duel = false;
    float game_speed = 1;
    float battle_speed = 1;
    int crit_minus = 0;  // taken off every monster critical chance

    bool Present(int k) const {
        return k >= 0 && k < kEncounterSlots && (!duel || k == 0) && bodies[k]->present;
    }
};

// One slot's motion in a battle tick: a new motion shows first, then the bob, then the
// motion itself (walk, attack pose, knockback, dying, the wait before a shot or a breath).
// The bob moves the body only up or down, so a picture that follows the body across (the
// boss aura) follows where it stood when the tick began.
class MonsterMotion {
public:
    MonsterMotion(const MonsterRoster& roster, const BodySide& side, const BehavierManager& rules,
                  MonsterMotionView& view)
        : roster_(roster), side_(side), rules_(rules), view_(view) {}

    // Slot k's tick; k must be present (the caller asks, as it skips an absent slot's
    // pictures too). Returns the phase the body bobbed on (-1: it did not bob or is dying).
    int Step(int k);

private:
    MonsterBody& Slot(int k) const { return *roster_.bodies[k]; }
    const BehavierManager& Rules(int k) const;
    bool RollCritical(int k) const;
    void NewMotion(int k);
    void Shoot(int k);
    void Move(int k);
    void AttackWait(int k);
    void Attack(int k);
    void Breathe(int k);
    void HealWeakest(int k);
    void Knockback(int k, bool heavy);
    void EndKnockback(int k);
    void Die(int k);

    const MonsterRoster& roster_;
    const BodySide& side_;
    const BehavierManager& rules_;
    MonsterMotionView& view_;
};
