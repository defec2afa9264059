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

private:
    engine::Vec2 velocity_;
};
