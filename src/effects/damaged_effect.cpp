/*
 * Turns an attack kind into its burst, preceded by blood for arrows and axes, and hands the new
 * effects to CEffectManager, which owns them. When passing pictures are off it still takes the
 * same random numbers in the same order, so later draws come out alike either way.
 */
#include "effects/damaged_effect.h"

#include <algorithm>

#include "effects/blood_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/passing_pictures.h"

namespace {

using BurstMaker = CEffect* (*)(engine::Node*, int, engine::Vec2);

// Gives the burst constructors one common function type, since a constructor's own address cannot
// be stored in the table.
template <class Burst>
CEffect* make(engine::Node* parent, int a, engine::Vec2 p) {
    return new Burst(parent, a, p);
}

// By attack kind 1–15; kind 9 has no burst.
constexpr BurstMaker kBurstByKind[16] = {
    nullptr,
    make<C_SwordAttackedEffect>,
    make<C_BowAttackedEffect>,
    make<C_MagicAttackedEffect>,
    make<C_SpearAttackedEffect>,
    make<C_HealAttackedEffect>,
    make<C_PysicsAttackedEffect>,
    make<C_AxeAttackedEffect>,
    make<C_BiteAttackedEffect>,
    nullptr,
    make<C_ClawAttackedEffect>,
    make<C_FireMagicAttackedEffect>,
    make<C_IceMagicAttackedEffect>,
    make<C_PoisonBreathAttackedEffect>,
    make<C_IceBreathAttackedEffect>,
    make<C_FireBreathAttackedEffect>,
};

constexpr int kArrowKind = 2;
constexpr int kAxeKind = 7;

}  // namespace

int BloodDropletCount(int a) {
    // Grades come from the tables (1–5); anything else is held to that range so a bad grade
    // cannot flood the effect list.
    a = std::clamp(a, 1, 5);
    // Integer division pairs the grades: 1 and 2 give 2 droplets, 3 and 4 give 4, and 5 gives 6.
    return (a - 1) / 2 * 2 + 2;
}

int DamagedEffect(engine::Node* parent, int t, int a, engine::Vec2 p) {
    // The range test has to come before the table is indexed.
    if (t < 1 || t > 15 || kBurstByKind[t] == nullptr) return 0;
    CEffectManager* effects = CEffectManager::get_instance();
    const bool shown = PassingPicturesShown();
    int added = 0;
    if (t == kArrowKind || t == kAxeKind) {
        for (int i = BloodDropletCount(a); i > 0; --i, ++added) {
            if (shown)
                effects->AddEffect(new C_RangeBloodEffect(parent, p));
            else
                (void)C_RangeBloodEffect::TakeThrow();
        }
    }
    if (shown)
        effects->AddEffect(kBurstByKind[t](parent, a, p));
    else
        (void)CHitBurstEffect::TakeTurns();
    // The count is the same with pictures on or off: a grade 3 arrow gives 4 + 1 = 5.
    return added + 1;
}
