#pragma once

#include "effects/effect.h"

// A blood droplet thrown off an arrow or axe hit: a small "bowattack.png" that flies up and
// falls under gravity, moving with the current game and battle speeds, and ends once it is
// below y = −20. Pausing does nothing: the battle stops updating it instead.
class C_RangeBloodEffect : public CEffect {
public:
    C_RangeBloodEffect(engine::Node* parent, engine::Vec2 p);

    void UpdateEffect() override;
    void SetDestroyEffect() { Finish(); }

    engine::Vec2 Velocity() const { return velocity_; }

    // What a droplet takes from the game's random numbers, in order: its offset, its size and
    // its throw. A droplet not made (passing pictures off) takes them all the same.
    struct Throw {
        long dx, dy;
        float scale;
        engine::Vec2 velocity;
    };
    static Throw TakeThrow();

private:
    engine::Vec2 velocity_;
};
