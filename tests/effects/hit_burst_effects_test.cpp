// Hit bursts: four sprites, their pictures, turns, slash and ring motions, and the end on B.
#include "effects/hit_burst_effects.h"

#include <memory>
#include <string>

#include "effects_fixture.h"

namespace {

using HitBurstTest = EffectTest;

// Builds bursts straight on the scene, outside the manager's list, so a test can still read a
// burst after it has finished. Each burst drives four sprites that start at one point and turn in
// pairs, the first with B and C with D. Ticks advance their actions, and the end of B's fade
// finishes the whole burst and takes all four off the screen. Speed is read at construction, so
// tests set it first.
void expectBurstPlacedAt(const CHitBurstEffect& burst, engine::Vec2 at) {
    for (engine::Sprite* s :
         {burst.sprite.get(), burst.sprite_b.get(), burst.sprite_c.get(), burst.sprite_d.get()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->position(), at);
        EXPECT_EQ(s->zOrder(), 12);
        EXPECT_EQ(s->blendMode(), engine::BlendMode::Additive);
    }
    EXPECT_EQ(burst.sprite->rotation(), burst.sprite_b->rotation());
    EXPECT_EQ(burst.sprite_c->rotation(), burst.sprite_d->rotation());
}

TEST_F(HitBurstTest, SlashBurstStretchesItsLinesWhileTheBloomGrowsAndFades) {
    C_SwordAttackedEffect burst(scene_, 3, {100, 60});
    expectBurstPlacedAt(burst, {100, 100});
    // The grade is the first number in the name; the second is fixed per sprite: 2, 4, 1 and 3 for
    // the first, B, C and D.
    EXPECT_EQ(burst.sprite->texture()->name(), "swordattack3_2.png");
    EXPECT_EQ(burst.sprite_b->texture()->name(), "swordattack3_4.png");
    EXPECT_EQ(burst.sprite_c->texture()->name(), "swordattack3_1.png");
    EXPECT_EQ(burst.sprite_d->texture()->name(), "swordattack3_3.png");
    EXPECT_FLOAT_EQ(burst.sprite->scale(), 0);
    EXPECT_FLOAT_EQ(burst.sprite_c->scaleX(), 0);
    EXPECT_FLOAT_EQ(burst.sprite_c->scaleY(), 1);
    // 15 ticks are 0.25 s, half of the growth: the bloom has reached 1 of 2, while the lines are
    // longer and only half as thick.
    ticks(15);
    EXPECT_FLOAT_EQ(burst.sprite->scale(), 1);
    EXPECT_FLOAT_EQ(burst.sprite_d->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(burst.sprite_d->scaleY(), 0.5f);
    // The fade runs 0.51 s: B ends the burst in the tick after the growth is done.
    ticks(15);
    EXPECT_FALSE(burst.isDestroyEffect());
    // 0.51 s is 30.6 ticks, so the fade completes in tick 31.
    ticks(1);
    EXPECT_TRUE(burst.isDestroyEffect());
    EXPECT_EQ(scene_->childCount(), 0u);
    EXPECT_EQ(burst.sprite_c.get(), nullptr);
}

TEST_F(HitBurstTest, RingBurstPopsItsRingsOutAndBack) {
    C_MagicAttackedEffect burst(scene_, 5, {10, 10});
    expectBurstPlacedAt(burst, {10, 50});
    EXPECT_EQ(burst.sprite->texture()->name(), "magicattack5_2.png");
    EXPECT_FLOAT_EQ(burst.sprite_c->scaleY(), 0);
    // The rings reach full size after 0.25 s and are back at nothing after 0.5 s.
    ticks(15);
    EXPECT_FLOAT_EQ(burst.sprite_c->scale(), 1);
    ticks(15);
    EXPECT_FLOAT_EQ(burst.sprite_c->scale(), 0);
}

TEST_F(HitBurstTest, ArrowAndExplosionBurstsUseTheirFixedPictures) {
    // Grades 4 and 1 give the same pictures, so the grade plays no part in choosing them here.
    C_BowAttackedEffect arrow(scene_, 4, {0, 0});
    C_AxeAttackedEffect axe(scene_, 1, {0, 0});
    C_ExplosionEffect blast(scene_, {0, 0});
    for (const CHitBurstEffect* b :
         {static_cast<CHitBurstEffect*>(&arrow), static_cast<CHitBurstEffect*>(&axe)}) {
        EXPECT_EQ(b->sprite->texture()->name(), "bowattack1.png");
        EXPECT_EQ(b->sprite_b->texture()->name(), "bowattack2.png");
        EXPECT_EQ(b->sprite_c->texture()->name(), "bowattack1.png");
        EXPECT_EQ(b->sprite_d->texture()->name(), "bowattack2.png");
    }
    EXPECT_EQ(blast.sprite->texture()->name(), "explosionfx1.png");
    EXPECT_EQ(blast.sprite_b->texture()->name(), "explosionfx2.png");
}

TEST_F(HitBurstTest, SpearBurstGrowsOverHalfASecondAtEverySpeed) {
    // Must be set before the bursts are made.
    d_BtGameSpeed = 2;
    C_SpearAttackedEffect spear(scene_, 1, {0, 0});
    C_SwordAttackedEffect sword(scene_, 1, {0, 0});
    ticks(15);
    EXPECT_FLOAT_EQ(spear.sprite->scale(), 1);
    EXPECT_FLOAT_EQ(sword.sprite->scale(), 2);
    // 15.3 ticks round up to 16, one more than have run.
    EXPECT_EQ(ticksUntilFinished(&sword), 1);  // 0.255 s
    // The wait for the sword also ticked the spear, so it ends at tick 15 + 1 + 14 = 30.
    EXPECT_EQ(ticksUntilFinished(&spear), 14);
}

TEST_F(HitBurstTest, WithoutItsClosingPictureTheBurstEndsAtOnce) {
    // Picture 4 belongs to B, whose end closes the burst. Without it nothing could end the other
    // three, so none may stay on screen.
    removePicture("swordattack2_4.png");
    C_ClawAttackedEffect burst(scene_, 2, {0, 0});
    EXPECT_TRUE(burst.isDestroyEffect());
    EXPECT_EQ(scene_->childCount(), 0u);
    // An unknown size grade has no pictures at all.
    C_ClawAttackedEffect odd(scene_, 9, {0, 0});
    EXPECT_TRUE(odd.isDestroyEffect());
}

TEST_F(HitBurstTest, PauseHoldsAllFourSprites) {
    C_SwordAttackedEffect burst(scene_, 1, {0, 0});
    ticks(5);
    burst.PauseEffect();
    const float a = burst.sprite->scale(), c = burst.sprite_c->scaleX();
    ticks(10);
    EXPECT_FLOAT_EQ(burst.sprite->scale(), a);
    EXPECT_FLOAT_EQ(burst.sprite_c->scaleX(), c);
    burst.ResumeEffect();
    // A full burst takes 31 ticks and 5 ran before the pause; the 10 paused ticks do not count,
    // leaving 26.
    EXPECT_EQ(ticksUntilFinished(&burst), 26);
}

}  // namespace
