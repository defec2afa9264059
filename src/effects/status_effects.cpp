/*
 * Builds three families of status aura that keep time in different ways. Frame cycles count calls
 * to UpdateEffect, so their length depends on how often they are updated. Freeze auras and
 * blinking marks instead start one action sequence in the constructor, and where they end
 * themselves, a callback at the end of it does so. The classes after each base only supply
 * pictures, scales and lifetimes.
 */
#include "effects/status_effects.h"

#include <algorithm>

#include "content/numbered_text.h"
#include "effects/effect_timing.h"
#include "platform/engine/actions.h"

namespace {

constexpr int kAuraZ = 10;
constexpr float kHalf = 0.5f;
constexpr engine::Vec2 kFeet{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kFramesPerStepAtSpeed1 = 5;

constexpr const char* kHealCycle = "healfx_%d.png";
constexpr const char* kStunCycle = "stunfx_%d.png";
constexpr const char* kFireCycle = "firefx_%d.png";
constexpr const char* kPoisonCycle = "poisonfx_%d.png";
constexpr const char* kFreezePicture = "freezefx.png";

}  // namespace

// --- frame-animated auras -----------------------------------------------------------------

CFrameCycleEffect::CFrameCycleEffect(engine::Node* parent, engine::Vec2 p, int tag,
                                     const Look& look)
    : CEffect(parent, tag) {
    const int speed = EffectFrameSpeed();
    // Integer division gives steps of 5, 2 and 1 ticks at speeds 1, 2 and 3. The floor of 1 keeps
    // the modulo in UpdateEffect from dividing by zero.
    step_ = std::max(1, kFramesPerStepAtSpeed1 / speed);
    // A lifetime of 60 becomes 60, 30 or 20 ticks at speeds 1, 2 and 3; 300 becomes 300, 150 or
    // 100.
    limit_ = std::max(1, look.lifetimeTicks / speed);
    // All four textures are fetched up front, so changing a frame is only an index. Slot 0 holds
    // picture 1, so a frame_no of 5 shows slot 1, picture 2.
    for (int i = 0; i < 4; ++i)
        cycle_[i] = engine::TextureCache::instance().get(NumberedText(look.pattern, i + 1));
    PlaceSprite(NumberedText(look.pattern, 1), kFeet, p, kAuraZ, sprite);
    // The limits are already set by now, so an aura without a sprite still counts its ticks and
    // ends on time.
    if (!sprite) return;
    sprite->setScale(kHalf);
    if (look.additive) sprite->setBlendMode(engine::BlendMode::Additive);
}

void CFrameCycleEffect::UpdateEffect() {
    // A finished aura may still be updated while it waits for removal; its tick count then stays
    // put.
    if (isDestroyEffect()) return;
    ++ticks;
    if (ticks % step_ == 0) {
        ++frame_no;
        if (sprite) sprite->setTexture(cycle_[frame_no % 4]);
    }
    // Tested after the count goes up, so a limit of 60 ends the aura during its 60th update.
    if (ticks >= limit_) SetDestroyEffect();
}

// The look values are the pattern, additive blending and the lifetime in ticks at speed 1.
C_st_HealEffect::C_st_HealEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kHealCycle, true, 60}) {}
C_st_PysicsEffect::C_st_PysicsEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kStunCycle, true, 180}) {}
C_st_FireMagicEffect::C_st_FireMagicEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kFireCycle, true, 300}) {}
C_st_FireBreathEffect::C_st_FireBreathEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kFireCycle, true, 300}) {}
C_st_PoisonBreathEffect::C_st_PoisonBreathEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kPoisonCycle, false, 180}) {}
// Same pictures and lifetime as the fire auras above, but drawn without additive blending.
C_Pp_FireProperty::C_Pp_FireProperty(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kFireCycle, false, 300}) {}
C_Pp_PoisonProperty::C_Pp_PoisonProperty(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kPoisonCycle, false, 180}) {}
// Shorter than the other stun aura: 120 ticks instead of 180.
C_Pp_StunProperty::C_Pp_StunProperty(engine::Node* parent, engine::Vec2 p, int tag)
    : CFrameCycleEffect(parent, p, tag, {kStunCycle, false, 120}) {}

// --- freeze -------------------------------------------------------------------------------

CFreezeAuraEffect::CFreezeAuraEffect(engine::Node* parent, engine::Vec2 p, int tag,
                                     const Look& look)
    : CActionAuraEffect(parent, tag) {
    PlaceSprite(kFreezePicture, kCentre, p + look.offset, kAuraZ, sprite);
    if (!sprite) {
        // An aura that does not end itself stays unfinished here too, just as it would with a
        // picture.
        if (look.endsItself) SetDestroyEffect();
        return;
    }
    sprite->setScale(look.startScale);
    const double s = EffectSpeed();
    // Six pulses of two 0.5 s halves last 6 s at speed 1, the same as the full turn. Change the
    // count, the halves and the turn together, or one motion will stop before the other.
    const int kPulses = 6;
    auto turnAndPulse = engine::Par(engine::RotateBy(6.0 / s, 360),
                                    engine::Repeat(engine::Seq(engine::ScaleTo(0.5 / s, look.low),
                                                               engine::ScaleTo(0.5 / s, look.high)),
                                                   kPulses));
    // Both branches hide the crystal after its pulses; only this one also reports the effect
    // finished.
    if (look.endsItself)
        sprite->runAction(engine::Seq(std::move(turnAndPulse), engine::Hide(),
                                      engine::CallFunc([this] { SetDestroyEffect(); })));
    else
        sprite->runAction(engine::Seq(std::move(turnAndPulse), engine::Hide()));
}

// The look is offset, starting scale, low, high and whether it ends itself. The first half pulse
// here grows from 0.25 to 0.6; later ones swing between 0.8 and 0.6.
C_st_IceMagicEffect::C_st_IceMagicEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFreezeAuraEffect(parent, p, tag, {{0, 15}, 0.25f, 0.6f, 0.8f, true}) {}
C_st_IceBreathEffect::C_st_IceBreathEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CFreezeAuraEffect(parent, p, tag, {{0, 15}, 0.5f, 0.6f, 0.8f, true}) {}
// Sits exactly at p and pulses larger, between 0.8 and 1.0.
C_Pp_IceProperty::C_Pp_IceProperty(engine::Node* parent, engine::Vec2 p, int tag)
    : CFreezeAuraEffect(parent, p, tag, {{0, 0}, 0.5f, 0.8f, 1.0f, false}) {}

// --- blinking marks -----------------------------------------------------------------------

CBlinkMarkEffect::CBlinkMarkEffect(engine::Node* parent, engine::Vec2 p, int tag, const char* file)
    : CActionAuraEffect(parent, tag) {
    PlaceSprite(file, kFeet, p, kAuraZ, sprite);
    if (!sprite) {
        SetDestroyEffect();
        return;
    }
    sprite->setScale(kHalf);
    const int kBlinks = 6;
    const double kHalfBlink = 0.3;
    const uint8_t kDim = 30;
    // Each blink finishes at full opacity, so the mark disappears through Hide and not through a
    // fade.
    sprite->runAction(engine::Seq(
        engine::Repeat(
            engine::Seq(engine::FadeTo(kHalfBlink, kDim), engine::FadeTo(kHalfBlink, 255)),
            kBlinks),
        engine::Hide(), engine::CallFunc([this] { SetDestroyEffect(); })));
}

C_st_BiteEffect::C_st_BiteEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CBlinkMarkEffect(parent, p, tag, "disguardfx.png") {}
C_st_ClawEffect::C_st_ClawEffect(engine::Node* parent, engine::Vec2 p, int tag)
    : CBlinkMarkEffect(parent, p, tag, "disattackfx.png") {}
