/*
 * Holds, as tables, what a critical kind or an attacking property does to a blow and its target.
 * CriticalRuleOf and PropertyStatusOf look rows up by number and hand out const access to static
 * storage, so callers may keep the result. RollProperty stands apart: it asks BehavierManager
 * whether a property's status takes hold this time.
 */
#include "battle/critical_rules.h"

#include "encounters/behavier_manager.h"

namespace {

using enum StatusTimer;
using M = StatusMark;
using B = BurnAmount;

constexpr int kStunTicks = 180;
constexpr int kGuardBreakTicks = 300;
constexpr int kCurseTicks = 300;
constexpr int kFreezeTicks = 360;
// A stun left by a property lasts 120 ticks, against 180 from critical kind 6.
constexpr int kPropertyStunTicks = 120;

CriticalRule Plain(float multiplier, const char* sound) {
    CriticalRule r;
    r.multiplier = multiplier;
    r.sound = sound;
    return r;
}

CriticalRule WithStatus(StatusStep status, bool pushesRanged = false) {
    CriticalRule r;
    r.status = status;
    r.pushes_ranged = pushesRanged;
    return r;
}

// Row = kind; row 0 and the unused kind 9 do nothing.
const CriticalRule* Table() {
    // The position is the kind, so a row inserted or dropped shifts the later kinds; the empty row
    // 9 holds its place. Rows that burn use timer None with 0 ticks and carry a BurnAmount
    // instead.
    static const CriticalRule table[kCritKinds + 1] = {
        {},
        Plain(2.0f, "cri1.wav"),
        [] {
            // Penetration trades a fifth of the raw damage for no defence: with the other factors
            // at 1, 100 attack against 30 defence gives 80, not 70.
            CriticalRule r = Plain(0.8f, "cri2.wav");
            r.skips_defence = true;
            return r;
        }(),
        [] {
            CriticalRule r = Plain(1.5f, "cri3.wav");
            r.splashes = true;
            return r;
        }(),
        [] {
            CriticalRule r = Plain(1.0f, "cri4.wav");
            r.hastes_attacker = true;
            return r;
        }(),
        [] {
            CriticalRule r;
            r.heals_instead = true;
            return r;
        }(),
        WithStatus({Stun, kStunTicks, M::Stun, B::None, kPropertyStun, "cri5.wav"}),
        [] {
            CriticalRule r;
            r.pushes_ranged = true;
            return r;
        }(),
        WithStatus({GuardBreak, kGuardBreakTicks, M::GuardBreak, B::None, 0, "cri7.wav"}),
        {},
        WithStatus({Curse, kCurseTicks, M::Curse, B::None, 0, "cri8.wav"}),
        WithStatus({None, 0, M::FireMagic, B::AttackLessDefence, kPropertyFlame, "cri9.wav"}),
        WithStatus({Freeze, kFreezeTicks, M::IceMagic, B::None, kPropertyFrost, "cri11.wav"}),
        WithStatus({None, 0, M::PoisonBreath, B::Attack, kPropertyPoison, "cri10.wav"}),
        WithStatus({None, 0, M::IceBreath, B::None, kPropertyFrost, "cri11.wav"}, true),
        WithStatus({None, 0, M::FireBreath, B::AttackLessDefence, kPropertyFlame, "cri9.wav"},
                   true),
    };
    return table;
}

// Indexed by property 1-4; slot 0 only pads, as PropertyStatusOf answers null for it.
constexpr StatusStep kPropertySteps[5] = {
    {},
    {Freeze, kFreezeTicks, M::IceProperty, B::None, kPropertyFrost, "cri11.wav"},
    {None, 0, M::FireProperty, B::AttackLessDefence, kPropertyFlame, "cri9.wav"},
    {None, 0, M::PoisonProperty, B::Attack, kPropertyPoison, "cri10.wav"},
    {Stun, kPropertyStunTicks, M::StunProperty, B::None, kPropertyStun, "cri5.wav"},
};

}  // namespace

const CriticalRule& CriticalRuleOf(int kind) {
    // Unknown kinds share row 0, whose multiplier 1 leaves the damage as it was, so callers need
    // no null check.
    if (kind < 0 || kind > kCritKinds) kind = 0;
    return Table()[kind];
}

const StatusStep* PropertyStatusOf(int property) {
    if (property < kPropertyFrost || property > kPropertyStun) return nullptr;
    return &kPropertySteps[property];
}

bool RollProperty(const BehavierManager& rules, int property) {
    switch (property) {
        case kPropertyFrost:
            return rules.Pro_Freeze();
        case kPropertyFlame:
            return rules.Pro_Fire();
        case kPropertyPoison:
            return rules.Pro_Poison();
        case kPropertyStun:
            return rules.Pro_Stun();
        default:
            return false;
    }
}
