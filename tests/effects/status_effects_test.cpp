// Status auras: picture cycles and lifetimes by battle speed, freezes and blinking marks.
#include "effects/status_effects.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/status_life.h"
#include "effects_fixture.h"
#include "platform/engine/director.h"

namespace {

using StatusEffectTest = EffectTest;

// Checks how long status pictures live and how they look, for two kinds of clock. Frame-cycling
// auras count calls to UpdateEffect, while freezes and blinking marks run on engine actions and
// move with the director's ticks. The tests own their effects instead of giving them to the
// manager, so an effect can still be looked at after it finishes. The last test drives both clocks
// together and holds each picture against the StatusLife the battle goes by.
struct CycleCase {
    float speed;
    int step;   // ticks between pictures
    int limit;  // ticks until the aura ends
};

class HealCycleTest : public EffectTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(HealCycleTest, ChangesPictureEveryStepAndEndsAtTheLimit) {
    const CycleCase c = GetParam();
    d_BtGameSpeed = c.speed;
    C_st_HealEffect heal(scene_, {100, 50}, 5);
    ASSERT_NE(heal.sprite.get(), nullptr);
    EXPECT_EQ(heal.sprite->texture()->name(), "healfx_1.png");

    std::vector<std::string> shown;
    int endedAt = 0;
    // Five updates beyond the limit are allowed, so an aura that ends late is reported with its
    // real tick, and one that doesn't end by then leaves endedAt at 0.
    for (int tick = 1; tick <= c.limit + 5 && endedAt == 0; ++tick) {
        if (heal.sprite) shown.push_back(heal.sprite->texture()->name());
        heal.UpdateEffect();
        if (heal.isDestroyEffect()) endedAt = tick;
    }
    EXPECT_EQ(endedAt, c.limit);
    EXPECT_EQ(heal.ticks, c.limit);
    EXPECT_EQ(heal.sprite.get(), nullptr);
    // shown[i] is the picture before update i + 1: picture n + 1 after n steps, cycling.
    for (size_t i = 0; i < shown.size(); ++i) {
        // At speed 1 the step is 5: index 7 gives 7 / 5 = 1 step and healfx_2, and index 20 gives
        // 4 steps, which wraps back to healfx_1.
        int steps = int(i) / c.step;
        EXPECT_EQ(shown[i], "healfx_" + std::to_string(steps % 4 + 1) + ".png")
            << "before update " << i + 1;
    }
}

// The limit is 60 ticks over the speed. The steps fit 5 over the speed with the fraction dropped,
// so at speed 2 the picture changes every 2 ticks and not every 2.5.
INSTANTIATE_TEST_SUITE_P(Speeds, HealCycleTest,
                         ::testing::Values(CycleCase{1, 5, 60}, CycleCase{2, 2, 30},
                                           CycleCase{3, 1, 20}));

struct LifetimeCase {
    const char* name;
    std::function<std::unique_ptr<CFrameCycleEffect>(engine::Node*, int tag)> make;
    int lifetime;  // at speed 1
    // Auras can share pictures and still differ here: fire magic and the fire property both start
    // on firefx_1.png, but only the first is additive.
    bool additive;
    const char* firstPicture;
};

TEST_F(StatusEffectTest, FrameAurasTakeTheirPictureLookAndLifetime) {
    const engine::Vec2 p{40, 12};
    const std::vector<LifetimeCase> cases = {
        {"heal",
         [&](engine::Node* n, int tag) { return std::make_unique<C_st_HealEffect>(n, p, tag); }, 60,
         true, "healfx_1.png"},
        {"stun",
         [&](engine::Node* n, int tag) { return std::make_unique<C_st_PysicsEffect>(n, p, tag); },
         180, true, "stunfx_1.png"},
        {"fire magic",
         [&](engine::Node* n, int tag) {
             return std::make_unique<C_st_FireMagicEffect>(n, p, tag);
         },
         300, true, "firefx_1.png"},
        {"fire breath",
         [&](engine::Node* n, int tag) {
             return std::make_unique<C_st_FireBreathEffect>(n, p, tag);
         },
         300, true, "firefx_1.png"},
        {"poison breath",
         [&](engine::Node* n, int tag) {
             return std::make_unique<C_st_PoisonBreathEffect>(n, p, tag);
         },
         180, false, "poisonfx_1.png"},
        {"fire property",
         [&](engine::Node* n, int tag) { return std::make_unique<C_Pp_FireProperty>(n, p, tag); },
         300, false, "firefx_1.png"},
        {"poison property",
         [&](engine::Node* n, int tag) { return std::make_unique<C_Pp_PoisonProperty>(n, p, tag); },
         180, false, "poisonfx_1.png"},
        {"stun property",
         [&](engine::Node* n, int tag) { return std::make_unique<C_Pp_StunProperty>(n, p, tag); },
         120, false, "stunfx_1.png"},
    };
    for (float speed : {1.0f, 3.0f}) {
        d_BtGameSpeed = speed;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(int(speed)));
            // The tag is 41 at speed 1 and 43 at speed 3, so an aura that ignored its argument
            // would be caught.
            auto aura = c.make(scene_, 40 + int(speed));
            ASSERT_NE(aura->sprite.get(), nullptr);
            EXPECT_EQ(aura->sprite->texture()->name(), c.firstPicture);
            EXPECT_EQ(aura->sprite->anchorPoint(), (engine::Vec2{0.5f, 0.0f}));
            EXPECT_EQ(aura->sprite->position(), p);
            EXPECT_EQ(aura->sprite->zOrder(), 10);
            EXPECT_FLOAT_EQ(aura->sprite->scale(), 0.5f);
            EXPECT_EQ(aura->sprite->blendMode() == engine::BlendMode::Additive, c.additive);
            EXPECT_EQ(aura->TickLimit(), c.lifetime / int(speed));
            EXPECT_EQ(aura->effect_tag, 40 + int(speed));
        }
    }
}

TEST_F(StatusEffectTest, FreezePropertyVanishesButNeverReportsItselfFinished) {
    d_BtGameSpeed = 2;
    C_Pp_IceProperty aura(scene_, {100, 80}, 31);
    ASSERT_NE(aura.sprite.get(), nullptr);
    EXPECT_EQ(aura.sprite->position(), (engine::Vec2{100, 80}));
    EXPECT_FLOAT_EQ(aura.sprite->scale(), 0.5f);
    ticks(90);  // 3 s at speed 2: its six pulses are over
    EXPECT_TRUE(aura.sprite->isVisible());
    // This makes 180 ticks, or 3 s, which is six seconds over speed 2. The aura is hidden by now
    // but still holds its sprite, and code that waits for isDestroyEffect to remove it would wait
    // forever.
    ticks(90);
    ASSERT_NE(aura.sprite.get(), nullptr) << "it stays on its actor, hidden";
    EXPECT_FALSE(aura.sprite->isVisible());
    EXPECT_FALSE(aura.isDestroyEffect());
    ticks(600);
    EXPECT_FALSE(aura.isDestroyEffect());
}

TEST_F(StatusEffectTest, FreezeStatusesTurnPulseAndEndAfterSixSecondsOverSpeed) {
    for (float speed : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        d_BtGameSpeed = speed;
        C_st_IceMagicEffect magic(scene_, {100, 80}, 12);
        C_st_IceBreathEffect breath(scene_, {100, 80}, 14);
        ASSERT_NE(magic.sprite.get(), nullptr);
        EXPECT_EQ(magic.sprite->position(), (engine::Vec2{100, 95}));
        EXPECT_FLOAT_EQ(magic.sprite->scale(), 0.25f);
        EXPECT_FLOAT_EQ(breath.sprite->scale(), 0.5f);
        // Speeds 1, 2 and 3 divide both numbers evenly, giving lifetimes of 360, 180 and 120 ticks
        // and half pulses of 30, 15 and 10, so no rounding blurs the last tick.
        const int lifetime = int(360 / speed);
        const int halfPulse = int(30 / speed);
        ticks(halfPulse);
        EXPECT_FLOAT_EQ(magic.sprite->scale(), 0.6f);
        EXPECT_FLOAT_EQ(breath.sprite->scale(), 0.6f);
        ticks(halfPulse);
        EXPECT_FLOAT_EQ(magic.sprite->scale(), 0.8f);
        // This brings the total to half the lifetime: at speed 2, 15 + 15 + 60 = 90 of 180 ticks.
        // Half a turn by then means one full turn over the whole life.
        ticks(lifetime / 2 - 2 * halfPulse);
        EXPECT_NEAR(magic.sprite->rotation(), 180, 0.5);
        ticks(lifetime / 2 - 1);
        EXPECT_FALSE(magic.isDestroyEffect());
        EXPECT_TRUE(breath.sprite->isVisible());
        ticks(1);
        EXPECT_TRUE(magic.isDestroyEffect());
        EXPECT_TRUE(breath.isDestroyEffect());
        EXPECT_EQ(scene_->childCount(), 0u);
    }
}

TEST_F(StatusEffectTest, BlinkingMarksLastThreePointSixSecondsAtEverySpeed) {
    d_BtGameSpeed = 3;
    C_st_BiteEffect guard(scene_, {10, 20}, 8);
    C_st_ClawEffect weak(scene_, {10, 20}, 10);
    ASSERT_NE(guard.sprite.get(), nullptr);
    EXPECT_EQ(guard.sprite->texture()->name(), "disguardfx.png");
    EXPECT_EQ(weak.sprite->texture()->name(), "disattackfx.png");
    ticks(18);  // 0.3 s: the first dip
    EXPECT_EQ(guard.sprite->opacity(), 30);
    ticks(18);
    EXPECT_EQ(guard.sprite->opacity(), 255);
    // 36 ticks have run, so this stops at 215, one short of 3.6 s at 60 ticks a second. Speed 3
    // doesn't shorten it, unlike the auras above.
    ticks(216 - 36 - 1);
    EXPECT_FALSE(guard.isDestroyEffect());
    ticks(1);
    EXPECT_TRUE(guard.isDestroyEffect());
    EXPECT_TRUE(weak.isDestroyEffect());
}

struct PictureCase {
    StatusMark mark;
    const char* name;
    std::unique_ptr<CEffect> (*make)(engine::Node*);
};

// Returning the base pointer gives every effect class the same function type, so one table can
// hold them all.
template <class Effect>
std::unique_ptr<CEffect> Make(engine::Node* parent) {
    return std::make_unique<Effect>(parent, engine::Vec2{40, 12}, 1);
}

// A picture keeps its own clock for its look; the battle goes by the status's life. Both
// must end on the same walk or frame, or a status would vanish before it ends (or linger).
TEST_F(StatusEffectTest, EveryStatusPictureEndsOnTheWalkOrFrameItsLifeEnds) {
    const std::vector<PictureCase> cases = {
        {StatusMark::Stun, "stun", Make<C_st_PysicsEffect>},
        {StatusMark::FireMagic, "fire magic", Make<C_st_FireMagicEffect>},
        {StatusMark::FireBreath, "fire breath", Make<C_st_FireBreathEffect>},
        {StatusMark::PoisonBreath, "poison breath", Make<C_st_PoisonBreathEffect>},
        {StatusMark::FireProperty, "fire property", Make<C_Pp_FireProperty>},
        {StatusMark::PoisonProperty, "poison property", Make<C_Pp_PoisonProperty>},
        {StatusMark::StunProperty, "stun property", Make<C_Pp_StunProperty>},
        {StatusMark::IceMagic, "ice magic", Make<C_st_IceMagicEffect>},
        {StatusMark::IceBreath, "ice breath", Make<C_st_IceBreathEffect>},
        {StatusMark::GuardBreak, "guard break", Make<C_st_BiteEffect>},
        {StatusMark::Curse, "curse", Make<C_st_ClawEffect>},
        {StatusMark::IceProperty, "ice property", Make<C_Pp_IceProperty>},
    };
    for (int speed = 1; speed <= 3; ++speed) {
        d_BtGameSpeed = static_cast<float>(speed);
        for (const PictureCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(speed));
            StatusLife life = LifeOf(c.mark, d_BtGameSpeed);
            // The picture stays out of the manager's list. The fixture's scheduled UpdateCheck
            // would otherwise update it a second time each frame, and DestoryCheck would delete an
            // object this pointer owns.
            std::unique_ptr<CEffect> picture = c.make(scene_);
            ASSERT_NE(picture->sprite.get(), nullptr);
            int endedAt = 0;
            // Each frame as the battle runs it: the picture's actions, the life's time, then
            // the walk over the list.
            for (int frame = 1; frame <= 800 && endedAt == 0; ++frame) {
                ticks(1);
                life.Pass(engine::kTickSeconds);
                // The life is given both the frame's time and a walk, so the same loop serves
                // statuses that end by time and those that end by walks. Comparing on every frame
                // catches a picture that ends even one frame early or late.
                life.Walk();
                picture->UpdateEffect();
                ASSERT_EQ(picture->isDestroyEffect(), life.ended()) << "frame " << frame;
                if (life.ended()) endedAt = frame;
            }
            // The freeze property is the exception: neither its picture nor its life reports an
            // end within the 800 frames, so its picture is only hidden. The others must end and
            // lose their sprite.
            if (c.mark == StatusMark::IceProperty) {
                EXPECT_EQ(endedAt, 0);
                EXPECT_FALSE(picture->sprite->isVisible()) << "its pulses are over, unseen";
            } else {
                EXPECT_GT(endedAt, 0);
                EXPECT_EQ(picture->sprite.get(), nullptr) << "the ended picture is taken off";
            }
        }
    }
}

}  // namespace
