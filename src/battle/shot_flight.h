#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"

// One arrow, magic bolt, thrown axe or breath particle in flight, as the battle's rules see
// it: where it is, how it flies, whom it may still hit. The battle's tick moves it; a
// picture, where there is one, only shows it.
struct ShotFlight {
    // Per target index: may be hit once and stops the shot; already hit; may be hit once by
    // a piercing shot.
    static constexpr int kHitOnce = 0;
    static constexpr int kHitDone = 1;
    static constexpr int kHitPierce = 2;

    // Fills the fields (hit states 0, counter 0, not deflected) at `point`. Breath particles
    // draw a random turn and an upward or downward drift, and start at half size. Shooters
    // may overwrite the velocity, the hit states and the scale afterwards.
    void Launch(engine::Vec2 point, int shooterIndex, bool isLive, int variantIndex,
                bool isPiercing, int kindCode);

    // One tick of flight: gs the game speed, bs the battle speed. A deflected shot tumbles up
    // and falls; a live one flies straight (breath particles spread, grow and fade). Each
    // returns whether this tick swaps the shot's two frames (every 7 ticks of a live shot):
    // then frame frame_counter % 2 shows.
    bool FlyRight(float gs, float bs);
    bool FlyLeft(float gs, float bs);

    // Out of the screen on its own side's far edge, or fallen below it.
    bool OffScreenRight(float width) const;
    bool OffScreenLeft() const;

    // Knocked away by a melee target: flies back with the given velocity, tumbling.
    void Deflect(engine::Vec2 newVelocity);

    float x() const { return position.x; }
    float y() const { return position.y; }
    uint8_t opacity() const { return opacity_; }

    int shooter = 0;
    bool live = false;
    bool deflected = false;
    int kind = 0;
    int variant = 0;
    bool piercing = false;
    int hit_states[3] = {0, 0, 0};
    int frame_counter = 0;
    engine::Vec2 velocity{};
    engine::Vec2 position{};

protected:
    float rotation_ = 0;
    float scale_ = 1;
    uint8_t opacity_ = 255;
};

bool IsBreathShot(int kind);
