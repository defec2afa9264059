// Damage numbers, critical and block marks, dust and speed streaks.
#include "effects/mark_effects.h"

#include <memory>
#include <string>

#include "effects_fixture.h"

namespace {

using MarkEffectTest = EffectTest;

// Makes each short-lived mark directly on the scene, checks its starting look, then ticks until it
// reports itself finished. The tests own the marks, so handles can be read after the end, when
// they must be null. Damage numbers live in the label handle and leave the sprite handle empty;
// the other marks use the sprite. Expected tick counts assume 60 ticks a second.
TEST_F(MarkEffectTest, DamageNumberShowsAtLeastOneInItsRowColour) {
    struct Case {
        int n;
        float y;
        const char* text;
        engine::Color3 colour;
    };
    // Values below 1 are shown as 1. Only a y of exactly 150 gives red; 151 and 149.5 both give
    // green.
    const Case cases[] = {
        {0, 150, "1", {255, 0, 0}},   {-7, 150, "1", {255, 0, 0}},   {42, 150, "42", {255, 0, 0}},
        {12, 151, "12", {0, 255, 0}}, {3, 149.5f, "3", {0, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_Df_Font number(scene_, {200, c.y}, c.n);
        ASSERT_NE(number.label.get(), nullptr);
        EXPECT_EQ(number.sprite.get(), nullptr);
        EXPECT_EQ(number.label->text(), c.text);
        EXPECT_EQ(number.label->color(), c.colour);
        EXPECT_EQ(number.label->fontFile(), "fonts/fontretina.fnt");
        EXPECT_EQ(number.label->zOrder(), 30);
        EXPECT_FLOAT_EQ(number.label->scale(), 0);
    }
}

TEST_F(MarkEffectTest, DamageNumberPopsThenRisesSixtyPointsWhileFading) {
    C_Df_Font number(scene_, {200, 150}, 9);
    ticks(12);
    EXPECT_FLOAT_EQ(number.label->scale(), 1);
    EXPECT_EQ(number.label->position(), (engine::Vec2{200, 150}));
    // The pop took 12 ticks and the rise takes 30. Halfway, a straight rise from 150 to 210 would
    // be at 180.
    ticks(15);
    // Eased in: slower than a straight rise at half time.
    EXPECT_LT(number.label->positionY(), 180);
    EXPECT_GT(number.label->positionY(), 150);
    EXPECT_EQ(ticksUntilFinished(&number), 15);
    EXPECT_EQ(number.label.get(), nullptr);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(MarkEffectTest, CriticalAndBlockMarksTiltAndFade) {
    for (int k : {1, 2}) {
        C_Df_Critical mark(scene_, {100, 100}, k);
        ASSERT_NE(mark.sprite.get(), nullptr);
        EXPECT_EQ(mark.sprite->texture()->name(), k == 1 ? "criticalfx.png" : "blockfx.png");
        EXPECT_EQ(mark.sprite->position(), (engine::Vec2{100, 140}));
        EXPECT_EQ(mark.sprite->zOrder(), 12);
        // The tilt is a random draw, so only its range is checked: -20 is possible, 20 is not.
        EXPECT_GE(mark.sprite->rotation(), -20);
        EXPECT_LT(mark.sprite->rotation(), 20);
        EXPECT_EQ(ticksUntilFinished(&mark), 27);
    }
}

TEST_F(MarkEffectTest, DustDriftsAwayFromTheWayTheActorFaces) {
    struct Case {
        e_direction facing;
        float endX;
        bool mirrored;
    };
    // The dust drifts 60 points: facing right it goes from 100 to 40, facing left to 160 with the
    // picture mirrored.
    for (const Case& c : {Case{kFacingRight, 40, false}, Case{kFacingLeft, 160, true}}) {
        C_MoveEffect dust(scene_, c.facing, {100, 50});
        ASSERT_NE(dust.sprite.get(), nullptr);
        EXPECT_EQ(dust.sprite->position(), (engine::Vec2{100, 40}));
        EXPECT_EQ(dust.sprite->flipX(), c.mirrored);
        // Stops one tick before the end, while the sprite still exists. A steady drift covers 2
        // points a tick, hence the tolerance of 2.1.
        ticks(29);
        EXPECT_NEAR(dust.sprite->positionX(), c.endX, 2.1);
        EXPECT_EQ(ticksUntilFinished(&dust), 1);
    }
}

TEST_F(MarkEffectTest, SpeedStreakSitsBehindTheActorAndFlattens) {
    d_BtGameSpeed = 3;
    C_AccelEffect right(scene_, kFacingRight, {100, 50});
    C_AccelEffect left(scene_, kFacingLeft, {100, 50});
    // 45 points behind the actor and 10 below the given point; the bottom anchor keeps the foot in
    // place while the height shrinks.
    EXPECT_EQ(right.sprite->position(), (engine::Vec2{55, 40}));
    EXPECT_EQ(left.sprite->position(), (engine::Vec2{145, 40}));
    EXPECT_EQ(right.sprite->anchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_TRUE(left.sprite->flipX());
    ticks(3);
    EXPECT_FLOAT_EQ(right.sprite->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(right.sprite->scaleX(), 1);
    EXPECT_EQ(ticksUntilFinished(&right), 3);
}

}  // namespace
