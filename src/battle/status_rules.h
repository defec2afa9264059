#pragma once

// The statuses a blow can leave on its target: by a critical kind of the attacker or by the
// property of the attacker's weapon (or boss). Each sets at most one timer, attaches one
// status picture to the target and may carry an amount that burns every second.

enum class StatusTimer { None, Stun, Freeze, GuardBreak, Curse };

// Which status picture the target wears (the scene makes the effect object of that class).
enum class StatusMark {
    None,
    Stun,            // C_st_PysicsEffect
    GuardBreak,      // C_st_BiteEffect
    Curse,           // C_st_ClawEffect
    FireMagic,       // C_st_FireMagicEffect
    IceMagic,        // C_st_IceMagicEffect
    PoisonBreath,    // C_st_PoisonBreathEffect
    IceBreath,       // C_st_IceBreathEffect
    FireBreath,      // C_st_FireBreathEffect
    IceProperty,     // C_Pp_IceProperty
    FireProperty,    // C_Pp_FireProperty
    PoisonProperty,  // C_Pp_PoisonProperty
    StunProperty,    // C_Pp_StunProperty
};

// How much a burning status takes every second, from the blow's two fighters.
enum class BurnAmount { None, AttackLessDefence, Attack };

struct StatusStep {
    StatusTimer timer = StatusTimer::None;
    int ticks = 0;  // the timer's new value
    StatusMark mark = StatusMark::None;
    BurnAmount burn = BurnAmount::None;
    int resisted_by = 0;  // the item or boss property that keeps it off (0: nothing does)
    const char* sound = nullptr;
};

// The amount a burning status carries: (attack − defence) / 3 or attack / 3, integer division.
int BurnAmountOf(BurnAmount burn, int attackerAttack, int targetDefence);

// Whether a status takes hold. A party target is protected by its armour's or its helmet's
// property; a monster by its boss property, except that a stun always takes hold on it.
bool PartyResists(const StatusStep& step, int armourProperty, int helmetProperty);
bool MonsterResists(const StatusStep& step, int bossProperty);

// Where a status picture sits on the target's body: the stun, bite and claw marks higher up
// than the rest.
bool IsHighMark(StatusMark mark);

// Whether the status picture is one whose amount burns every second.
bool IsBurningMark(StatusMark mark);
