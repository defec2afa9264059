#pragma once

#include <memory>
#include <vector>

#include "effects/effect.h"

// A status picture an actor wears, with the amount a healing or burning status carries.
struct StatusEffect {
    enum class Kind { Plain, Heal, Burn };
    std::unique_ptr<CEffect> effect;
    Kind kind = Kind::Plain;
    int amount = 0;
};

// An actor's statuses in the order they were made. During a battle each lasts its own
// lifetime; the battle's tick walks the list (BattleScene) and drops the finished ones.
using StatusList = std::vector<StatusEffect>;

inline void PauseStatuses(StatusList& list) {
    for (StatusEffect& s : list) s.effect->PauseEffect();
}
inline void ResumeStatuses(StatusList& list) {
    for (StatusEffect& s : list) s.effect->ResumeEffect();
}
