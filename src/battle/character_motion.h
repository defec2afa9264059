#pragma once

#include <array>

#include "battle/actor_state.h"
#include "battle/fighter_stats.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/geometry.h"

inline constexpr int kFighterKnight = 0;
inline constexpr int kFighterMercenary = 1;
inline constexpr int kPartyFighters = 2;  // those who fight: the knight and the mercenary

// What the party's motion reads of a fighter besides his body: his values and the skill he
// is about to use. The actors' record adds his level, equipment rows, statuses and puppet.
struct FighterBody : ActorState {
    FighterStats stats;
    int skill_mode = 0;  // 0 none, 1 dash, 2 triple shot, 3 great shot

    bool sword() const { return stats.weapon_class == 1; }
};

// A shot a fighter lets go, flying right. A great shot is drawn at `scale`; every other shot
// keeps the size its picture has.
struct PartyShot {
    int shooter = 0;
    engine::Vec2 at{};
    float speed = 0;
    int variant = 0;
    bool piercing = false;
    int weapon_class = 0;
    float scale = 1;
};

// What the party's motion asks the screen to show, in the order the rules reach it. A
// picture may draw from the game's generator, so the rules call these exactly where the
// battle has always made its pictures.
class CharacterMotionView {
public:
    virtual ~CharacterMotionView() = default;
    // The first tick of a new motion of fighter b (already in motion_state): his pose.
    virtual void ShowMotion(int b) = 0;
    // The sword's flash of a heavy knockback that is not a stun, or of a clash.
    virtual void Slash(int b) = 0;
    // The party's shots fly on, between the walk's bob and the fighters' motions.
    virtual void MoveShots() = 0;
    virtual void Dust(engine::Vec2 at, bool fast) = 0;
    // The shot is part of the battle: the screen keeps it in the party's list.
    virtual void Launch(const PartyShot& shot) = 0;
    // The healer's critical heals `target`: the screen puts the heal status on him.
    virtual void Heal(int healer, int target) = 0;
};

// The party side of a battle tick, as the rules see it: the knight and the mercenary, the
// speeds and the monsters' critical guard. Every fighter has his body.
struct PartyRoster {
    std::array<FighterBody*, kPartyFighters> bodies{};
    bool duel = false;
    float game_speed = 1;
    float battle_speed = 1;
    int crit_minus = 0;  // taken off every fighter's critical chance

    bool Present(int b) const { return b >= 0 && b < kPartyFighters && bodies[b]->present; }
};

// The party's motion in a battle tick: every new motion shows first, then both walkers bob,
// the shots fly, and then each fighter's motion runs (walk, shot countdown, knockback, dying,
// the wait before a swing).
class CharacterMotion {
public:
    CharacterMotion(const PartyRoster& roster, const BehavierManager& rules,
                    CharacterMotionView& view)
        : roster_(roster), rules_(rules), view_(view) {}

    void Tick();

private:
    FighterBody& Fighter(int b) const { return *roster_.bodies[b]; }
    bool RollCritical(int b) const;
    void NewMotion(int b);
    void Shoot(int b);
    void Move(int b);
    void AttackWait(int b);
    void Attack(int b);
    void Knockback(int b, bool heavy);
    void EndKnockback(int b);
    void Die(int b);

    const PartyRoster& roster_;
    const BehavierManager& rules_;
    CharacterMotionView& view_;
};
