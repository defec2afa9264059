/*
 * Computes damage, heals, burns and push-back speeds from plain arguments; SpreadDraw is where the
 * spread's random number comes from. A caller puts that draw into a BlowInput, takes the damage
 * from DamageOnFighter or DamageOnMonster, and can pass it on to HpAfterDamage and
 * KnockbackSpeedFor.
 */
#include "battle/damage_rules.h"

#include <algorithm>
#include <cstdlib>

#include "encounters/behavier_manager.h"

namespace {

constexpr float kHardFactor = 0.8f;
constexpr float kMinimumDamage = 1.0f;

float Floored(float damage) {
    return damage < kMinimumDamage ? kMinimumDamage : damage;
}

float DefenceTerm(const BlowInput& b) {
    if (b.skips_defence) return 0.0f;
    const BehavierManager rules;
    return static_cast<float>(b.target_defence *
                              rules.Cri_DeArmorCheck(b.target_guard_break_timer));
}

float Hardened(const BlowInput& b, float damage) {
    return b.target_hard ? damage * kHardFactor : damage;
}

}  // namespace

// The three kind tests never overlap, and 9 belongs to none of them.
bool IsMeleeAttackKind(int kind) {
    return kind == 1 || kind == 4 || kind == 6 || kind == 8 || kind == 10;
}

bool IsShootingAttackKind(int kind) {
    return kind == 2 || kind == 3 || kind == 5 || kind == 7 || kind == 11 || kind == 12;
}

bool IsBreathAttackKind(int kind) {
    return kind >= 13 && kind <= 15;
}

int TouchHitKind(bool targetIsMelee, bool otherIsMelee, int otherStunTimer) {
    if (!targetIsMelee) return 3;
    return otherIsMelee && otherStunTimer < 1 ? 8 : 5;
}

float DamageOnFighter(const BlowInput& b) {
    const BehavierManager rules;
    const float curse = static_cast<float>(rules.Cri_DeWeaponCheck(b.target_curse_timer));
    const float dealt =
        static_cast<float>(b.attack) * static_cast<float>(b.spread) / 100.0f * b.multiplier / curse;
    // Defence comes off first, then Hard, then the floor: 180 dealt less 30 is 150, and Hard makes
    // it 120. With the floor last, even a fully blocked blow costs 1.
    return Floored(Hardened(b, dealt - DefenceTerm(b)));
}

float DamageOnMonster(const BlowInput& b) {
    const BehavierManager rules;
    const float curse = static_cast<float>(rules.Cri_DeWeaponCheck(b.target_curse_timer));
    // Same terms as for a fighter plus `daily`, in another order; regrouping float factors can
    // shift the last digits.
    const float dealt = static_cast<float>(b.attack) * b.multiplier * static_cast<float>(b.spread) /
                        100.0f * b.daily / curse;
    return Floored(Hardened(b, dealt - DefenceTerm(b)));
}

int SpreadDraw() {
    return 80 + static_cast<int>(lrand48() % 21);
}

float KnockbackSpeedFor(float damage, float hpMax) {
    // A fighter without hit points (never built so) must not divide by zero.
    if (hpMax <= 0) return kPushBackSpeed;
    // A blow worth 7% of hpMax adds 1: 70 damage on 1000 gives 3.7.
    return damage / (hpMax * 0.07f) + 2.7f;
}

float BurnTick(int amount) {
    const float taken = static_cast<float>(amount) * 0.3f;
    return taken < 1.0f ? 1.0f : taken;
}

int PartyHealTarget(bool duel, int shooter, float knightHp, float knightHpMax, float mercenaryHp,
                    float mercenaryHpMax) {
    if (duel) return 0;
    // HpAfterDamage clamps a downed member to exactly 0, which is what this equality test relies
    // on.
    if (knightHp == 0 || mercenaryHp == 0) return shooter;
    return knightHp / knightHpMax < mercenaryHp / mercenaryHpMax ? 0 : 1;
}

float HpAfterDamage(float hp, float damage) {
    return std::max(0.0f, hp - damage);
}

float HpAfterHeal(float hp, float amount, float hpMax) {
    return std::min(hpMax, hp + amount);
}
