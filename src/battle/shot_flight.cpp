/*
 * Moves a shot one tick at a time, without drawing it. Launch must come first, as it resets the
 * hit states, the counter and the velocity; then FlyRight or FlyLeft runs each tick, and the
 * off-screen tests tell when the shot has left. Deflect switches either flight to the same
 * tumbling fall.
 */
#include "battle/shot_flight.h"

#include <cstdlib>

namespace {

constexpr int kFrameSwapTicks = 7;
constexpr float kOffScreen = 100;
constexpr int kBreathFadeStep = 3;
constexpr int kAxe = 7;

}  // namespace

bool IsBreathShot(int kind) {
    return kind >= 13 && kind <= 15;
}

void ShotFlight::Launch(engine::Vec2 point, int shooterIndex, bool isLive, int variantIndex,
                        bool isPiercing, int kindCode) {
    shooter = shooterIndex;
    live = isLive;
    deflected = false;
    kind = kindCode;
    variant = variantIndex;
    piercing = isPiercing;
    for (int& h : hit_states) h = kHitOnce;
    frame_counter = 0;
    position = point;
    velocity = {kind == 2 ? 12.0f : 9.0f, 0.0f};
    if (IsBreathShot(kind)) {
        rotation_ = static_cast<float>(lrand48() % 360);
        scale_ = 0.5f;
        // The drift is -5 to 4 for variant 4 and -10 to 9 for the rest. Each breath particle takes
        // two draws from the shared generator, so adding or reordering draws changes a seeded
        // battle.
        velocity = {12.0f, variant == 4 ? static_cast<float>(lrand48() % 10 - 5)
                                        : static_cast<float>(lrand48() % 20 - 10)};
    }
}

void ShotFlight::Deflect(engine::Vec2 newVelocity) {
    deflected = true;
    velocity = newVelocity;
}

bool ShotFlight::FlyRight(float gs, float bs) {
    if (deflected) {
        // The fall builds up in the velocity itself, tick after tick.
        velocity.y -= gs * bs;
        position.x += velocity.x * gs * bs;
        position.y += velocity.y * gs * 0.1f * bs;
        rotation_ += gs * 20 * bs;
        return false;
    }
    if (!live) return false;
    ++frame_counter;
    const bool swap = frame_counter % kFrameSwapTicks == 0;
    // The angle is set from the counter, not added: at battle speed 1, tick 7 gives -105 degrees
    // and tick 14 gives -210.
    if (swap && kind == kAxe) rotation_ = -15.0f * static_cast<float>(frame_counter) * bs;
    position.x += velocity.x * gs * bs;
    position.y += velocity.y * gs * 0.1f * bs;
    return swap;
}

bool ShotFlight::FlyLeft(float gs, float bs) {
    // A deflected shot takes its direction from the sign of its velocity, so both sides share one
    // path.
    if (deflected) return FlyRight(gs, bs);
    if (!live) return false;
    ++frame_counter;
    const bool swap = frame_counter % kFrameSwapTicks == 0;
    if (swap && kind == kAxe) rotation_ = -15.0f * static_cast<float>(frame_counter);
    if (!IsBreathShot(kind)) {
        position.x -= velocity.x * gs * bs;
        position.y += velocity.y * gs * bs;
    } else {
        // The counter adds to the step, so breath speeds up: with both speeds at 1, tick 10 moves
        // it 12 + 10 = 22.
        position.x -= velocity.x * gs * bs + static_cast<float>(frame_counter);
        position.y += velocity.y * gs * bs * 0.1f;
        scale_ += 0.1f;
        opacity_ = static_cast<uint8_t>(opacity_ - kBreathFadeStep);  // wraps as a byte
        if (variant == 7) rotation_ -= gs * 10;
    }
    return swap;
}

bool ShotFlight::OffScreenRight(float width) const {
    return position.x > width + kOffScreen || position.y < -kOffScreen;
}

bool ShotFlight::OffScreenLeft() const {
    return position.x < -kOffScreen || position.y < -kOffScreen;
}
