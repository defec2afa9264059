/*
 * Answers questions about a status step from its arguments alone: how much it burns, whether the
 * target resists it and how its picture is treated. It keeps no state, so calls may come in any
 * order.
 */
#include "battle/status_rules.h"

#include "encounters/behavier_manager.h"

int BurnAmountOf(BurnAmount burn, int attackerAttack, int targetDefence) {
    switch (burn) {
        case BurnAmount::AttackLessDefence:
            // Attack 50 against defence 20 gives 10. A defence above the attack gives a negative
            // amount, which is not clamped here.
            return (attackerAttack - targetDefence) / 3;
        case BurnAmount::Attack:
            return attackerAttack / 3;
        case BurnAmount::None:
            break;
    }
    return 0;
}

bool PartyResists(const StatusStep& step, int armourProperty, int helmetProperty) {
    // Property 0 also means an item without a property, so without this line a plain armour would
    // match and resist a status that nothing keeps off.
    if (step.resisted_by == 0) return false;
    return armourProperty == step.resisted_by || helmetProperty == step.resisted_by;
}

bool MonsterResists(const StatusStep& step, int bossProperty) {
    if (step.resisted_by == 0 || step.resisted_by == kPropertyStun) return false;
    return bossProperty == step.resisted_by;
}

bool IsHighMark(StatusMark mark) {
    return mark == StatusMark::Stun || mark == StatusMark::GuardBreak || mark == StatusMark::Curse;
}

bool IsBurningMark(StatusMark mark) {
    switch (mark) {
        case StatusMark::FireMagic:
        case StatusMark::PoisonBreath:
        case StatusMark::FireBreath:
        case StatusMark::FireProperty:
        case StatusMark::PoisonProperty:
            return true;
        default:
            return false;
    }
}
