/*
 * Throws one droplet and moves it by hand on each update instead of through an engine action. The
 * constructor takes the random throw and places the picture; UpdateEffect then carries it along
 * until it falls below the floor.
 */
#include "effects/blood_effect.h"

#include <cstdlib>

#include "state/game_state.h"

namespace {
constexpr int kBloodZ = 12;
constexpr float kFloorY = -20;
constexpr float kGravity = 0.2f;
}  // namespace

// The order of the draws is part of the random sequence. Scale runs from 0.50 to 0.99, sideways
// speed from −2.0 to 1.9, upward speed from 3.0 to 4.9.
C_RangeBloodEffect::Throw C_RangeBloodEffect::TakeThrow() {
    Throw t;
    t.dx = lrand48() % 20;
    t.dy = lrand48() % 20;
    t.scale = float(lrand48() % 50 + 50) / 100.0f;
    t.velocity.x = float((lrand48() % 40) - 20) * 0.1f;
    t.velocity.y = float((lrand48() % 20) + 30) * 0.1f;
    return t;
}

C_RangeBloodEffect::C_RangeBloodEffect(engine::Node* parent, engine::Vec2 p) : CEffect(parent, 0) {
    // Drawn whether or not the picture exists.
    const Throw t = TakeThrow();
    velocity_ = t.velocity;

    // The offsets of 0–19 land the droplet −10 to +9 across and 20 to 39 above p.
    PlaceSprite("bowattack.png", {0.5f, 0.5f}, {p.x + float(t.dx) - 10, p.y + float(t.dy) + 20},
                kBloodZ, sprite);
    if (!sprite) {
        SetDestroyEffect();
        return;
    }
    sprite->setScale(t.scale);
}

void C_RangeBloodEffect::UpdateEffect() {
    if (isDestroyEffect()) return;
    if (!sprite) {  // taken down with its parent: nothing left to fall
        SetDestroyEffect();
        return;
    }
    const float g = d_GameSpeed;
    const float s = d_BtGameSpeed;
    // The step uses the velocity from before this update's gravity.
    sprite->setPosition(sprite->position() + velocity_ * (g * s));
    velocity_.y -= g * kGravity * s;
    if (sprite->positionY() < kFloorY) SetDestroyEffect();
}
