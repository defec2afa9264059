// Blood droplets: scatter, fall under gravity and end below y = -20 wherever they are.
#include "effects/blood_effect.h"

#include <memory>

#include "effects_fixture.h"

namespace {

using BloodEffectTest = EffectTest;

// The start differs from drop to drop, so fifty of them are checked against ranges: within 10 of
// the hit sideways, 20 to 40 above it, and moving upwards at 3 to 5. The upper bounds are
// exclusive, apart from the lower ones, which may be reached.
TEST_F(BloodEffectTest, DropletStartsNearTheHitSmallAndThrownUp) {
    for (int i = 0; i < 50; ++i) {
        C_RangeBloodEffect drop(scene_, {100, 100});
        ASSERT_NE(drop.sprite.get(), nullptr);
        EXPECT_EQ(drop.sprite->texture()->name(), "bowattack.png");
        EXPECT_GE(drop.sprite->positionX(), 90);
        EXPECT_LT(drop.sprite->positionX(), 110);
        EXPECT_GE(drop.sprite->positionY(), 120);
        EXPECT_LT(drop.sprite->positionY(), 140);
        EXPECT_GE(drop.sprite->scale(), 0.5f);
        EXPECT_LT(drop.sprite->scale(), 1.0f);
        EXPECT_GE(drop.Velocity().x, -2.0f);
        EXPECT_LT(drop.Velocity().x, 2.0f);
        EXPECT_GE(drop.Velocity().y, 3.0f);
        EXPECT_LT(drop.Velocity().y, 5.0f);
        EXPECT_EQ(drop.sprite->zOrder(), 12);
    }
}

// Height alone ends a drop, so some start far to the left or right, one close to the floor, and
// the speeds range from slow motion to triple.
TEST_F(BloodEffectTest, DropletsEndOnlyOnceBelowTheFloorWhereverTheyFall) {
    struct Case {
        engine::Vec2 at;
        float gameSpeed;
        float battleSpeed;
    };
    const Case cases[] = {
        {{100, 100}, 1, 1}, {{-400, 100}, 1, 2},  {{2000, 300}, 1, 3},
        {{284, -10}, 1, 1}, {{50, 150}, 0.1f, 1},  // the slow motion after a battle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        d_GameSpeed = c.gameSpeed;
        d_BtGameSpeed = c.battleSpeed;
        for (int i = 0; i < 10; ++i) {
            C_RangeBloodEffect drop(scene_, c.at);
            int updates = 0;
            // The limit turns a drop that does not end into a failed check below instead of an
            // endless loop.
            while (!drop.isDestroyEffect() && updates < 100000) {
                // The next height is worked out before the update, because the sprite is gone once
                // the drop has ended and the update also changes the velocity.
                const float next =
                    drop.sprite->positionY() + drop.Velocity().y * c.gameSpeed * c.battleSpeed;
                drop.UpdateEffect();
                ++updates;
                if (drop.isDestroyEffect())
                    EXPECT_LT(next, -20);
                else
                    ASSERT_GE(drop.sprite->positionY(), -20) << "still falling below the floor";
            }
            ASSERT_TRUE(drop.isDestroyEffect());
            EXPECT_EQ(drop.sprite.get(), nullptr);
        }
    }
}

// The speeds are read at each update, not fixed at creation. A step moves the drop with its old
// velocity and then applies gravity: with v.y = 4 the first step at speed 2 rises 8 and leaves
// 3.6, and the second at 0.1 rises 0.36.
TEST_F(BloodEffectTest, FallFollowsTheSpeedsOfEachUpdate) {
    C_RangeBloodEffect drop(scene_, {100, 100});
    const engine::Vec2 v = drop.Velocity();
    const engine::Vec2 start = drop.sprite->position();
    d_BtGameSpeed = 2;
    drop.UpdateEffect();
    EXPECT_FLOAT_EQ(drop.sprite->positionX(), start.x + v.x * 2);
    EXPECT_FLOAT_EQ(drop.sprite->positionY(), start.y + v.y * 2);
    EXPECT_FLOAT_EQ(drop.Velocity().y, v.y - 0.4f);
    d_BtGameSpeed = 1;
    d_GameSpeed = 0.1f;
    drop.UpdateEffect();
    EXPECT_FLOAT_EQ(drop.sprite->positionY(), start.y + v.y * 2 + (v.y - 0.4f) * 0.1f);
}

}  // namespace
