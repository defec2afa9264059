// The effect list: lazy removal, pausing, deletion and speed taken at creation.
#include <memory>

#include "effects/blood_effect.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"
#include "effects/swing_effects.h"
#include "effects_fixture.h"

namespace {

using FrameworkTest = EffectTest;

TEST_F(FrameworkTest, EffectsFinishingTogetherAreDeletedOnePerTickInListOrder) {
    auto* first = new CSwordEffect(scene_, kFacingRight, 0, {100, 100});
    auto* second = new CSwordEffect(scene_, kFacingLeft, 1, {200, 100});
    auto* lasting = new C_Df_Font(scene_, {300, 100}, 5);  // 0.7 s: outlives the swings
    manager()->AddEffect(first);
    manager()->AddEffect(second);
    manager()->AddEffect(lasting);
    ASSERT_EQ(scene_->childCount(), 3u);

    // A 0.5 s fade: both swings finish in tick 30.
    ticks(29);
    EXPECT_FALSE(first->isDestroyEffect());
    EXPECT_EQ(manager()->EffectCount(), 3u);
    ticks(1);
    // Both finished and gone from the screen, but only the earlier one left the list.
    ASSERT_EQ(manager()->EffectCount(), 2u);
    ASSERT_EQ(manager()->EffectAt(0), second);
    EXPECT_TRUE(second->isDestroyEffect());
    EXPECT_EQ(second->sprite.get(), nullptr);
    EXPECT_EQ(scene_->childCount(), 1u) << "only the number is still on screen";
    ticks(1);
    ASSERT_EQ(manager()->EffectCount(), 1u);
    EXPECT_EQ(manager()->EffectAt(0), lasting);
    EXPECT_EQ(manager()->LastScene(), scene_);
}

TEST_F(FrameworkTest, CheckingAnEmptyListOnlyRemembersTheScene) {
    manager()->DestoryCheck(scene_);
    EXPECT_EQ(manager()->EffectCount(), 0u);
    EXPECT_EQ(manager()->LastScene(), scene_);
}

TEST_F(FrameworkTest, PauseFreezesOnlyTheEffectsWhoseClassPausesThem) {
    auto* sword = new CSwordEffect(scene_, kFacingRight, 0, {100, 100});
    auto* freeze = new C_Pp_IceProperty(scene_, {150, 100}, 31);
    auto* heal = new C_st_HealEffect(scene_, {200, 100}, 5);
    auto* blood = new C_RangeBloodEffect(scene_, {250, 100});
    for (CEffect* e : std::initializer_list<CEffect*>{sword, freeze, heal, blood})
        manager()->AddEffect(e);

    ticks(6);
    manager()->PauseCheck();
    const uint8_t swordOpacity = sword->sprite->opacity();
    const float freezeTurn = freeze->sprite->rotation();
    const float bloodY = blood->sprite->positionY();
    const int healTicks = heal->ticks;
    ticks(10);
    EXPECT_EQ(sword->sprite->opacity(), swordOpacity);
    EXPECT_FLOAT_EQ(freeze->sprite->rotation(), freezeTurn);
    // Frame-animated and falling effects do not pause: the battle stops updating them.
    EXPECT_EQ(heal->ticks, healTicks + 10);
    EXPECT_NE(blood->sprite->positionY(), bloodY);

    manager()->ResumeCheck();
    ticks(1);
    EXPECT_LT(sword->sprite->opacity(), swordOpacity);
    EXPECT_GT(freeze->sprite->rotation(), freezeTurn);
}

TEST_F(FrameworkTest, EmptyingTheListTakesUnfinishedEffectsOffTheScreen) {
    manager()->AddEffect(new CSwordEffect(scene_, kFacingRight, 0, {100, 100}));
    manager()->AddEffect(new C_Df_Font(scene_, {100, 150}, 12));
    ticks(3);
    ASSERT_EQ(scene_->childCount(), 2u);
    manager()->DestoryEffect();
    EXPECT_EQ(manager()->EffectCount(), 0u);
    EXPECT_EQ(scene_->childCount(), 0u);
    ticks(40);  // no action may call back into a deleted effect
}

TEST_F(FrameworkTest, AnAuraOutlivingItsActorsSpriteLetsGoOfItsHandle) {
    engine::Sprite* actor = scene_->addChild(engine::Sprite::create("dustfx.png"), 5);
    auto aura = std::make_unique<C_st_IceMagicEffect>(actor, engine::Vec2{10, 10}, 12);
    auto cycle = std::make_unique<C_st_PysicsEffect>(actor, engine::Vec2{10, 10}, 6);
    ASSERT_NE(aura->sprite.get(), nullptr);
    ticks(2);
    actor->removeFromParent();
    ticks(1);  // the actor and its children are destroyed at the end of this tick
    EXPECT_EQ(aura->sprite.get(), nullptr);
    EXPECT_EQ(cycle->sprite.get(), nullptr);
    aura->PauseEffect();
    cycle->UpdateEffect();  // still counts without a picture
    EXPECT_EQ(cycle->ticks, 1);
    aura.reset();
    cycle.reset();
}

TEST_F(FrameworkTest, EffectsLeftInTheListWhenTheSceneIsReplacedTouchNothingFreed) {
    manager()->AddEffect(new CSwordEffect(scene_, kFacingRight, 0, {100, 100}));
    manager()->AddEffect(new C_Df_Font(scene_, {100, 150}, 12));
    CEffect* swing = manager()->EffectAt(0);
    ticks(2);
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);  // the old scene and every sprite in it are destroyed now
    EXPECT_EQ(swing->sprite.get(), nullptr);
    EXPECT_EQ(swing->effect_parent.get(), nullptr);
    manager()->PauseCheck();
    manager()->ResumeCheck();
    manager()->UpdateCheck();
    manager()->DestoryEffect();
    EXPECT_EQ(manager()->EffectCount(), 0u);
}

TEST_F(FrameworkTest, AnEffectMadeOnAnActorAlreadyTakenDownPlacesNothing) {
    engine::Sprite* actor = scene_->addChild(engine::Sprite::create("dustfx.png"), 5);
    std::unique_ptr<C_st_HealEffect> heal;
    size_t placedOnActor = 99;
    // Inside a tick, as the battle strikes: the actor is off screen but not yet destroyed.
    scene_->schedule("strike", [&](float) {
        scene_->unschedule("strike");
        actor->removeFromParent();
        heal = std::make_unique<C_st_HealEffect>(actor, engine::Vec2{10, 10}, 5);
        placedOnActor = actor->childCount();
    });
    ticks(1);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(placedOnActor, 0u);
    EXPECT_EQ(heal->sprite.get(), nullptr);
    heal->UpdateEffect();  // the count runs on without a picture
    EXPECT_EQ(heal->ticks, 1);
}

TEST_F(FrameworkTest, AnEffectKeepsTheSpeedItWasMadeAt) {
    // Owned here, not by the list, so they can be looked at after finishing.
    d_BtGameSpeed = 2;
    auto fast = std::make_unique<CSwordEffect>(scene_, kFacingRight, 0, engine::Vec2{100, 100});
    auto heal = std::make_unique<C_st_HealEffect>(scene_, engine::Vec2{100, 100}, 5);
    d_BtGameSpeed = 1;
    auto slow = std::make_unique<CSwordEffect>(scene_, kFacingRight, 0, engine::Vec2{100, 100});
    d_BtGameSpeed = 3;  // later changes do not matter
    EXPECT_EQ(ticksUntilFinished(fast.get()), 15);
    EXPECT_EQ(ticksUntilFinished(slow.get()), 15);
    for (int i = 0; i < 29; ++i) heal->UpdateEffect();
    EXPECT_FALSE(heal->isDestroyEffect());
    heal->UpdateEffect();
    EXPECT_TRUE(heal->isDestroyEffect()) << "a 30-tick aura at speed 2";
}

TEST_F(FrameworkTest, AMissingPictureFinishesTheEffectAtOnce) {
    removePicture("swordfx3.png");
    auto* swing = new CSwordEffect(scene_, kFacingRight, 2, {100, 100});
    EXPECT_TRUE(swing->isDestroyEffect());
    EXPECT_EQ(swing->sprite.get(), nullptr);
    EXPECT_EQ(scene_->childCount(), 0u);
    // A property outside 0–7 has no picture either.
    auto* odd = new CClawEffect(scene_, kFacingRight, 9, {100, 100});
    EXPECT_TRUE(odd->isDestroyEffect());
    manager()->AddEffect(swing);
    manager()->AddEffect(odd);
    ticks(2);
    EXPECT_EQ(manager()->EffectCount(), 0u);
}

}  // namespace
