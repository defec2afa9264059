// Weapon swings: picture, placement, blending by property, mirroring and their actions.
#include "effects/swing_effects.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects_fixture.h"

namespace {

using SwingEffectTest = EffectTest;
using SwingMaker =
    std::function<std::unique_ptr<CSwingEffect>(engine::Node*, e_direction, int, engine::Vec2)>;

// Wraps a constructor in a callable, so one table can hold swings of different classes. T must
// take these four arguments, and its unique_ptr must convert to one of CSwingEffect.
template <class T>
SwingMaker maker() {
    return [](engine::Node* n, e_direction f, int k, engine::Vec2 p) {
        return std::make_unique<T>(n, f, k, p);
    };
}

struct SwingCase {
    const char* stem;
    SwingMaker make;
    const char* additiveFor;  // one character per property 0–7: '+' additive
    engine::Vec2 anchor;
    int ticksToEnd;  // at speed 1, property 0
};

TEST_F(SwingEffectTest, EachSwingShowsItsPictureBlendedByProperty) {
    const std::vector<SwingCase> cases = {
        {"swordfx", maker<CSwordEffect>(), "+++-++-+", {0.5f, 0.5f}, 30},
        {"spearfx", maker<CSpearEffect>(), "+++-++-+", {0.5f, 0.5f}, 30},
        {"bitefx", maker<CBiteEffect>(), "--------", {0.5f, 0.5f}, 42},
        {"clawfx", maker<CClawEffect>(), "+---++-+", {0.5f, 0.5f}, 30},
        {"hitfx", maker<CPysicsEffect>(), "+++-++-+", {0.0f, 0.5f}, 30},
    };
    const engine::Vec2 p{120, 60};
    for (const SwingCase& c : cases) {
        // Properties count from 0 but pictures from 1, so the sword's property 0 expects
        // swordfx1.png and its property 7 expects swordfx8.png.
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(std::string(c.stem) + " k=" + std::to_string(k));
            auto swing = c.make(scene_, kFacingLeft, k, p);
            // An assertion rather than an expectation, because the lines below dereference the
            // sprite.
            ASSERT_NE(swing->sprite.get(), nullptr);
            EXPECT_EQ(swing->sprite->texture()->name(), c.stem + std::to_string(k + 1) + ".png");
            // Comparing two booleans checks both ways: a '-' fails on an additive swing just as a
            // '+' fails on one that is not.
            EXPECT_EQ(swing->sprite->blendMode() == engine::BlendMode::Additive,
                      c.additiveFor[k] == '+');
            // The sprite sits 20 above the point passed in: y 60 becomes 80, while x stays 120.
            EXPECT_EQ(swing->sprite->position(), (engine::Vec2{120, 80}));
            EXPECT_EQ(swing->sprite->anchorPoint(), c.anchor);
            EXPECT_EQ(swing->sprite->zOrder(), 10);
            EXPECT_TRUE(swing->sprite->flipX());
            EXPECT_FALSE(c.make(scene_, kFacingRight, k, p)->sprite->flipX());
        }
        auto timed = c.make(scene_, kFacingRight, 0, p);
        EXPECT_EQ(ticksUntilFinished(timed.get()), c.ticksToEnd) << c.stem;
    }
}

TEST_F(SwingEffectTest, PropertyFourFlattensSpearAndPhysicsSwings) {
    CSpearEffect spear(scene_, kFacingRight, 4, {0, 0});
    CPysicsEffect hit(scene_, kFacingRight, 4, {0, 0});
    CPysicsEffect plain(scene_, kFacingRight, 2, {0, 0});
    // Fifteen ticks is half of the 30-tick run listed above for property 0, so the swings are read
    // in mid-animation. Property 4 stretches x to 1.5 and squeezes y to 0.5, and the spear stays
    // opaque; property 2 grows both axes to 1.5 and is already fading.
    ticks(15);
    EXPECT_FLOAT_EQ(spear.sprite->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(spear.sprite->scaleY(), 0.5f);
    EXPECT_EQ(spear.sprite->opacity(), 255);
    EXPECT_FLOAT_EQ(hit.sprite->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(plain.sprite->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(plain.sprite->scaleY(), 1.5f);
    EXPECT_LT(plain.sprite->opacity(), 255);
}

TEST_F(SwingEffectTest, BiteGrowsInThenShakesAroundItsPlace) {
    d_BtGameSpeed = 2;
    CBiteEffect bite(scene_, kFacingRight, 0, {50, 50});
    ASSERT_NE(bite.sprite.get(), nullptr);
    EXPECT_FLOAT_EQ(bite.sprite->scale(), 2);
    EXPECT_EQ(bite.sprite->opacity(), 1);
    ticks(9);  // 0.15 s: the entrance at speed 2
    EXPECT_FLOAT_EQ(bite.sprite->scale(), 1);
    EXPECT_EQ(bite.sprite->opacity(), 255);
    // The resting y is 50 + 20 = 70, so the shake goes 5 below it, then 10 above, then 5 below
    // again, with three ticks to a step.
    ticks(3);
    EXPECT_EQ(bite.sprite->position(), (engine::Vec2{50, 65}));
    ticks(3);
    EXPECT_EQ(bite.sprite->position(), (engine::Vec2{50, 80}));
    ticks(3);
    EXPECT_EQ(bite.sprite->position(), (engine::Vec2{50, 65}));
    // The whole bite takes 9 + 3 + 3 + 3 + 3 = 21 ticks, half of the 42 it takes at speed 1.
    EXPECT_EQ(ticksUntilFinished(&bite), 3);
}

TEST_F(SwingEffectTest, PhysicsSwingPausesOnlyWhileItIsRunning) {
    CPysicsEffect hit(scene_, kFacingRight, 0, {0, 0});
    // With its actions stopped the sprite has nothing running, so the physics swing must ignore
    // the pause. The sword, put in the same state below, pauses regardless.
    hit.sprite->stopAllActions();
    hit.PauseEffect();
    EXPECT_FALSE(hit.sprite->isPaused());
    CSwordEffect sword(scene_, kFacingRight, 0, {0, 0});
    sword.sprite->stopAllActions();
    sword.PauseEffect();
    EXPECT_TRUE(sword.sprite->isPaused());
}

}  // namespace
