/*
 * Makes the small marks around a fighter: rising numbers, critical and block signs, dust and haste
 * puffs. A constructor places one label or sprite and hands its action to RunThenEnd, which
 * finishes the effect when the action is done or at once when there is nothing to animate.
 * MakePuff and MakeNumber return null while passing pictures are off. Durations are divided by the
 * battle speed at the moment of making.
 */
#include "effects/mark_effects.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "effects/effect_timing.h"
#include "platform/engine/actions.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kFeet{0.5f, 0.0f};
constexpr int kNumberZ = 30;
constexpr int kMarkZ = 12;
constexpr int kDustZ = 10;
constexpr float kRedRowY = 150;
constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kGreen{0, 255, 0};

// C_MoveEffect's turn, drawn first whatever else it makes.
float DustTurn() {
    return float(lrand48() % 360);
}

}  // namespace

// The haste puff uses no random number, so it can be skipped outright. Skipped dust still draws
// its turn, which keeps the random sequence the same with pictures on or off.
CEffect* MakePuff(engine::Node* parent, e_direction facing, engine::Vec2 p, bool haste) {
    if (haste) return PassingPicturesShown() ? new C_AccelEffect(parent, facing, p) : nullptr;
    if (!PassingPicturesShown()) {
        (void)DustTurn();
        return nullptr;
    }
    return new C_MoveEffect(parent, facing, p);
}

CEffect* MakeNumber(engine::Node* parent, engine::Vec2 p, int n) {
    return PassingPicturesShown() ? new C_Df_Font(parent, p, n) : nullptr;
}

// Without a node no action would ever run to finish the effect, so it is finished here instead.
void CMarkEffect::RunThenEnd(engine::Node* node, engine::IntervalPtr action) {
    if (node == nullptr) {
        SetDestroyEffect();
        return;
    }
    node->runAction(
        engine::Seq(std::move(action), engine::CallFunc([this] { SetDestroyEffect(); })));
}

C_Df_Font::C_Df_Font(engine::Node* parent, engine::Vec2 p, int n) : CMarkEffect(parent) {
    // Zero and negative values are shown as 1.
    const std::string text = std::to_string(std::max(n, 1));
    AdoptLabel(
        ImageFont::Create(parent, text, kFontList[kLangEnglish], kCentre, 255, p, 0.0f, kNumberZ),
        label);
    // An exact comparison: the number is red only when p.y is precisely 150, and green at any
    // other height.
    if (label) label->setColor(p.y == kRedRowY ? kRed : kGreen);
    const double s = EffectSpeed();
    // Scales in, then rises 60 while fading. At speed 2 that is 0.1 s + 0.25 s.
    RunThenEnd(label.get(),
               engine::Seq(engine::ScaleTo(0.2 / s, 1),
                           engine::Par(engine::EaseIn(engine::MoveTo(0.5 / s, {p.x, p.y + 60}), 2),
                                       engine::FadeOut(0.5 / s))));
}

C_Df_Critical::C_Df_Critical(engine::Node* parent, engine::Vec2 p, int k) : CMarkEffect(parent) {
    // Any k other than 1 shows the block picture.
    const char* file = k == 1 ? "criticalfx.png" : "blockfx.png";
    // Drawn whether or not the picture exists, so the random sequence does not depend on it.
    const float tilt = float(lrand48() % 40 - 20);
    PlaceSprite(file, kCentre, {p.x, p.y + 40}, kMarkZ, sprite);
    if (sprite) sprite->setRotation(tilt);
    const double s = EffectSpeed();
    // Held, then faded: 0.45 s in total at speed 1, 0.15 s at speed 3.
    RunThenEnd(sprite.get(), engine::Seq(engine::DelayTime(0.3 / s), engine::FadeOut(0.15 / s)));
}

C_MoveEffect::C_MoveEffect(engine::Node* parent, e_direction facing, engine::Vec2 p)
    : CMarkEffect(parent) {
    const float turn = DustTurn();
    PlaceSprite("dustfx.png", kCentre, {p.x, p.y - 10}, kDustZ, sprite);
    if (sprite) {
        sprite->setFlipX(facing == kFacingLeft);
        sprite->setRotation(turn);
    }
    const double t = 0.5 / EffectSpeed();
    // The dust drifts opposite to the facing, so it trails behind, and climbs 15 from its starting
    // height.
    const float dx = facing == kFacingRight ? -60.0f : 60.0f;
    RunThenEnd(sprite.get(), engine::Par(engine::MoveTo(t, {p.x + dx, p.y + 5}),
                                         engine::ScaleTo(t, 2), engine::FadeOut(t)));
}

C_AccelEffect::C_AccelEffect(engine::Node* parent, e_direction facing, engine::Vec2 p)
    : CMarkEffect(parent) {
    // Placed 45 behind the fighter.
    const float dx = facing == kFacingRight ? -45.0f : 45.0f;
    PlaceSprite("accelfx.png", kFeet, {p.x + dx, p.y - 10}, kDustZ, sprite);
    if (sprite) sprite->setFlipX(facing == kFacingLeft);
    const double t = 0.3 / EffectSpeed();
    // Only the height shrinks to 0, and the bottom anchor makes the picture sink towards its base.
    RunThenEnd(sprite.get(), engine::Par(engine::ScaleTo(t, 1, 0), engine::FadeOut(t)));
}
