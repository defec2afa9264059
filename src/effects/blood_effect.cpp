/*
 * Moves one droplet by hand: the constructor rolls its place, size and start velocity, and each
 * update shifts it, slows its climb and ends it below the floor. A droplet whose sprite could not
 * be placed is finished at once.
 */
#include "effects/blood_effect.h"

#include <cstdlib>

#include "state/game_state.h"

namespace {
constexpr int kBloodZ = 12;
constexpr float kFloorY = -20;
constexpr float kGravity = 0.2f;
}  // namespace

C_RangeBloodEffect::C_RangeBloodEffect(engine::Node* parent, engine::Vec2 p) : CEffect(parent, 0) {
    // Draws in this order whether or not the picture exists.
    const long r1 = lrand48() % 20;
    const long r2 = lrand48() % 20;
    const float scale = float(lrand48() % 50 + 50) / 100.0f;
    // Sideways speed falls between −2.0 and 1.9, and upward speed between 3.0 and 4.9.
    velocity_.x = float((lrand48() % 40) - 20) * 0.1f;
    velocity_.y = float((lrand48() % 20) + 30) * 0.1f;

    PlaceSprite("bowattack.png", {0.5f, 0.5f}, {p.x + float(r1) - 10, p.y + float(r2) + 20},
                kBloodZ, sprite);
    if (!sprite) {
        SetDestroyEffect();
        return;
    }
    sprite->setScale(scale);
}

void C_RangeBloodEffect::UpdateEffect() {
    if (isDestroyEffect()) return;
    if (!sprite) {  // taken down with its parent: nothing left to fall
        SetDestroyEffect();
        return;
    }
    const float g = d_GameSpeed;
    const float s = d_BtGameSpeed;
    sprite->setPosition(sprite->position() + velocity_ * (g * s));
    // Gravity acts after the move; at both speeds 1, a start of 3.0 stops rising after about 15
    // updates.
    velocity_.y -= g * kGravity * s;
    if (sprite->positionY() < kFloorY) SetDestroyEffect();
}
