// The hit display: which burst each attack kind gets, and the droplets of arrows and axes.
#include "effects/damaged_effect.h"

#include <string>
#include <typeinfo>

#include "effects/blood_effect.h"
#include "effects/hit_burst_effects.h"
#include "effects_fixture.h"

namespace {

using DamagedEffectTest = EffectTest;

// Runs DamagedEffect on the fixture's scene and reads the manager's list back to see what it
// queued. The return value is the number of effects added, so the table tests empty the list
// before each case and compare it with the list count. Droplets go in first and the burst last,
// which is why the tests look for the burst at the final index. The last test leaves the clearing
// to the fixture's per-frame callback.
struct KindCase {
    int t;
    const std::type_info* burst;  // null: nothing shown
};

TEST_F(DamagedEffectTest, EachAttackKindGetsItsBurst) {
    const KindCase cases[] = {
        {1, &typeid(C_SwordAttackedEffect)},
        {2, &typeid(C_BowAttackedEffect)},
        {3, &typeid(C_MagicAttackedEffect)},
        {4, &typeid(C_SpearAttackedEffect)},
        {5, &typeid(C_HealAttackedEffect)},
        {6, &typeid(C_PysicsAttackedEffect)},
        {7, &typeid(C_AxeAttackedEffect)},
        {8, &typeid(C_BiteAttackedEffect)},
        {9, nullptr},
        {10, &typeid(C_ClawAttackedEffect)},
        {11, &typeid(C_FireMagicAttackedEffect)},
        {12, &typeid(C_IceMagicAttackedEffect)},
        {13, &typeid(C_PoisonBreathAttackedEffect)},
        {14, &typeid(C_IceBreathAttackedEffect)},
        {15, &typeid(C_FireBreathAttackedEffect)},
        {16, nullptr},
        {0, nullptr},
        {-3, nullptr},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE("attack kind " + std::to_string(c.t));
        manager()->DestoryEffect();
        const int added = DamagedEffect(scene_, c.t, 1, {100, 60});
        EXPECT_EQ(added, int(manager()->EffectCount()));
        if (c.burst == nullptr) {
            EXPECT_EQ(added, 0);
            continue;
        }
        ASSERT_GE(added, 1);
        CEffect* last = manager()->EffectAt(manager()->EffectCount() - 1);
        EXPECT_EQ(typeid(*last), *c.burst);
        // The call passes y 60, and the burst stands 40 points higher, at y 100.
        EXPECT_EQ(last->sprite->position(), (engine::Vec2{100, 100}));
        // Size 1 puts the 1 in the sword and magic names; kinds 2 and 7 use a fixed picture, and
        // the remaining kinds with a burst share the magic one.
        EXPECT_EQ(last->sprite->texture()->name(),
                  c.t == 2 || c.t == 7 ? "bowattack1.png"
                  : (c.t == 1 || c.t == 4 || c.t == 6 || c.t == 8 || c.t == 10)
                      ? "swordattack1_2.png"
                      : "magicattack1_2.png");
    }
}

TEST_F(DamagedEffectTest, ArrowsAndAxesThrowDropletsBySizeBeforeTheBurst) {
    struct Case {
        int t;
        int a;
        int droplets;
    };
    // Droplets go up in pairs: 2 for sizes 1 and 2, 4 for 3 and 4, 6 for 5. Kinds 1 and 3 throw
    // none even at size 5.
    const Case cases[] = {{2, 1, 2}, {2, 2, 2}, {2, 3, 4}, {2, 4, 4}, {2, 5, 6},
                          {7, 1, 2}, {7, 4, 4}, {7, 5, 6}, {1, 5, 0}, {3, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.t) + " size " + std::to_string(c.a));
        manager()->DestoryEffect();
        EXPECT_EQ(DamagedEffect(scene_, c.t, c.a, {100, 60}), c.droplets + 1);
        ASSERT_EQ(manager()->EffectCount(), size_t(c.droplets + 1));
        for (int i = 0; i < c.droplets; ++i)
            EXPECT_NE(dynamic_cast<C_RangeBloodEffect*>(manager()->EffectAt(i)), nullptr) << i;
        EXPECT_NE(dynamic_cast<CHitBurstEffect*>(manager()->EffectAt(c.droplets)), nullptr);
    }
}

TEST_F(DamagedEffectTest, ABadSizeGradeCannotFloodTheList) {
    // The count is clamped at both ends, so an out-of-range size gives the same result as grade 5
    // or grade 1.
    EXPECT_EQ(BloodDropletCount(1000000), 6);
    EXPECT_EQ(BloodDropletCount(-5), 2);
}

TEST_F(DamagedEffectTest, TheBurstAndDropletsClearThemselvesFromTheList) {
    DamagedEffect(scene_, 7, 5, {100, 60});
    // Size 5 gives 6 droplets, plus the burst makes 7.
    ASSERT_EQ(manager()->EffectCount(), 7u);
    ticks(600);
    EXPECT_EQ(manager()->EffectCount(), 0u);
    EXPECT_EQ(scene_->childCount(), 0u);
}

}  // namespace
