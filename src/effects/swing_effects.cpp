/*
 * Shows a weapon swing as a single sprite. The base constructor places the picture, chooses its
 * blending and mirrors it, then each weapon's constructor picks the motion and passes it to
 * RunThenEnd, which finishes the effect when the motion is over. The base constructor must run
 * first, because it decides whether there is a sprite to animate.
 */
#include "effects/swing_effects.h"

#include "content/numbered_text.h"
#include "effects/effect_timing.h"
#include "platform/engine/actions.h"

namespace {

// Bit k set: a swing of property k is drawn additive.
constexpr unsigned kAdditiveMost = 0b1011'0111;  // 0, 1, 2, 4, 5, 7
constexpr unsigned kAdditiveClaw = 0b1011'0001;  // 0, 4, 5, 7
constexpr unsigned kAdditiveNone = 0;
constexpr int kSwingZ = 10;
constexpr int kFlatteningProperty = 4;  // spear and physics swings of this property flatten
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0.0f, 0.5f};

}  // namespace

CSwingEffect::CSwingEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p,
                           const char* pattern, engine::Vec2 anchor, unsigned additiveMask)
    : CEffect(parent, 0) {
    PlaceSprite(NumberedText(pattern, k + 1), anchor, {p.x, p.y + 20}, kSwingZ, sprite);
    if (!sprite) {
        Finish();
        return;
    }
    // The range test comes first because shifting by a negative or too large count is undefined.
    // With the claw mask, k = 4 shifts 10110001 to 1011, whose last bit is 1, so it is additive; k
    // = 3 gives 10110 and normal blending.
    bool additive = k >= 0 && k < 8 && (additiveMask >> k & 1u) != 0;
    sprite->setBlendMode(additive ? engine::BlendMode::Additive : engine::BlendMode::Normal);
    sprite->setFlipX(facing == kFacingLeft);
}

void CSwingEffect::RunThenEnd(engine::IntervalPtr action) {
    // Without a sprite the base constructor has already finished the effect, so weapon
    // constructors may call this unchecked.
    if (!sprite) return;
    sprite->runAction(
        engine::Seq(std::move(action), engine::CallFunc([this] { SetDestroyEffect(); })));
}

CSwordEffect::CSwordEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p)
    : CSwingEffect(parent, facing, k, p, "swordfx%d.png", kCentre, kAdditiveMost) {
    RunThenEnd(engine::FadeOut(0.5 / EffectSpeed()));
}

CSpearEffect::CSpearEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p)
    : CSwingEffect(parent, facing, k, p, "spearfx%d.png", kCentre, kAdditiveMost) {
    const double t = 0.5 / EffectSpeed();
    // The flattening swing doubles in width while its height goes to 0, with no fade.
    RunThenEnd(k == kFlatteningProperty ? engine::ScaleTo(t, 2, 0) : engine::FadeOut(t));
}

CBiteEffect::CBiteEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p)
    : CSwingEffect(parent, facing, k, p, "bitefx%d.png", kCentre, kAdditiveNone) {
    // Needed here because the lines below use the sprite directly, before RunThenEnd makes its own
    // check.
    if (!sprite) return;
    const float s = EffectSpeed();
    // The moves go to absolute positions, so the resting place is read before any of them starts.
    const engine::Vec2 at = sprite->position();
    sprite->setScale(2);
    sprite->setOpacity(1);
    // The bite shrinks from double size while appearing, then jerks to 5 below, 10 above and 5
    // below its resting place before fading. At speed 1 that is 0.3 s plus four steps of 0.1 s,
    // 0.7 s in all.
    RunThenEnd(engine::Seq(engine::Par(engine::FadeIn(0.3 / s), engine::ScaleTo(0.3 / s, 1)),
                           engine::MoveTo(0.1 / s, {at.x, at.y - 5}),
                           engine::MoveTo(0.1 / s, {at.x, at.y + 10}),
                           engine::MoveTo(0.1 / s, {at.x, at.y - 5}), engine::FadeOut(0.1 / s)));
}

CClawEffect::CClawEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p)
    : CSwingEffect(parent, facing, k, p, "clawfx%d.png", kCentre, kAdditiveClaw) {
    RunThenEnd(engine::FadeOut(0.5 / EffectSpeed()));
}

// Anchored at the middle of the left edge, so scaling spreads from that edge instead of from the
// centre.
CPysicsEffect::CPysicsEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p)
    : CSwingEffect(parent, facing, k, p, "hitfx%d.png", kLeftMiddle, kAdditiveMost) {
    const double t = 0.5 / EffectSpeed();
    // Property 4 flattens without fading; the others double in both directions as they fade.
    if (k == kFlatteningProperty)
        RunThenEnd(engine::ScaleTo(t, 2, 0));
    else
        RunThenEnd(engine::Par(engine::FadeOut(t), engine::ScaleTo(t, 2)));
}

void CPysicsEffect::PauseEffect() {
    // With no action left there is nothing to hold, so the sprite is left alone.
    if (sprite && sprite->runningActionCount() > 0) sprite->pause();
}
