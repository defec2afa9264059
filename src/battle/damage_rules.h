#pragma once

// The arithmetic of a blow, with no pictures and no sounds: the scene's damage operations
// draw the spread, apply the critical step and the statuses, and take their numbers from here.

// Monster attack kinds by how they fight: bodies that touch, shooters, breathers.
bool IsMeleeAttackKind(int kind);     // 1, 4, 6, 8, 10
bool IsShootingAttackKind(int kind);  // 2, 3, 5, 7, 11, 12
bool IsBreathAttackKind(int kind);    // 13, 14, 15

// The hit kind a body takes when it touches another: a melee body clashes (8) with a melee
// body that is not stunned and is pushed back unharmed (5) by anything else; a shooter takes
// a ranged hit (3).
int TouchHitKind(bool targetIsMelee, bool otherIsMelee, int otherStunTimer);

// The blow's damage before the floor of 1 is applied by Floored:
//   on a party fighter: attack × r / 100 × e / curse divisor − defence × guard factor
//   on a monster:       attack × e × r / 100 × daily factor / curse divisor − defence × ...
// r is the 80-100 spread draw, e the critical multiplier; `skipsDefence` drops the defence
// term (Penetration); a "Hard" target (property 5) takes 0.8 of it.
struct BlowInput {
    int attack = 0;
    float multiplier = 1.0f;
    int spread = 100;  // 80-100
    float daily = 1.0f;
    int target_defence = 0;
    int target_curse_timer = 0;
    int target_guard_break_timer = 0;
    bool skips_defence = false;
    bool target_hard = false;
};
float DamageOnFighter(const BlowInput& blow);
float DamageOnMonster(const BlowInput& blow);

// The spread draw r = 80 + lrand48() % 21: one draw of the game's generator.
int SpreadDraw();

// How fast a blow of `damage` pushes a target of `hpMax` back: D / (hp_max × 0.07) + 2.7.
float KnockbackSpeedFor(float damage, float hpMax);
// The speed of a push-back without damage, and of a dashing knight's bounce.
inline constexpr float kPushBackSpeed = 4.5f;

// One second of a burning status: 0.3 of its amount, at least 1.
float BurnTick(int amount);

// The party member a healing shot heals (0 knight, 1 mercenary): in a duel the knight;
// with both standing, the one with the smaller share of hit points (the mercenary on a tie);
// with either down, the shooter himself.
int PartyHealTarget(bool duel, int shooter, float knightHp, float knightHpMax, float mercenaryHp,
                    float mercenaryHpMax);

// Hit points after taking `damage`, floored at 0; after a heal of `amount`, capped at hp_max.
float HpAfterDamage(float hp, float damage);
float HpAfterHeal(float hp, float amount, float hpMax);
