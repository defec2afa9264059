#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/status_life.h"
#include "effects/effect.h"

// A status an actor wears: its life as the rules count it, the amount a healing or burning
// status carries, and the picture that shows it (none when nobody watches the battle).
struct StatusEffect {
    enum class Kind { Plain, Heal, Burn };

    StatusEffect(StatusLife statusLife, std::unique_ptr<CEffect> picture, Kind k = Kind::Plain,
                 int carried = 0)
        : life(statusLife), effect(std::move(picture)), kind(k), amount(carried) {}

    StatusLife life;
    std::unique_ptr<CEffect> effect;
    Kind kind = Kind::Plain;
    int amount = 0;
};

// An actor's statuses in the order they were made. During a battle each lasts its own
// life; the battle's tick walks the list (BattleScene) and drops the ended ones.
using StatusList = std::vector<StatusEffect>;

// The pictures pause with the battle; the timed lives are held by the battle itself.
inline void PauseStatuses(StatusList& list) {
    for (StatusEffect& s : list)
        if (s.effect) s.effect->PauseEffect();
}
inline void ResumeStatuses(StatusList& list) {
    for (StatusEffect& s : list)
        if (s.effect) s.effect->ResumeEffect();
}
