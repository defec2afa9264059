#pragma once

#include <array>

#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The cat and the chicken that walk along the hub's two rows, wrap around its edges onto the
// other row and now and then turn. On the lower row they walk the road before the houses; on
// the upper row they pass behind its houses, so neither ever crosses a sign.
class HubWalkers {
public:
    enum Row { kLower, kUpper };
    enum Which { kCat, kChicken };

    // Both at a random place of their row, facing the nearer middle (one draw each).
    void Place(engine::Layer* parent);
    // One tick: the walking frame, a step every fifth tick, a turn now and then.
    void Walk(int frameCount, int tickCount);
    // Stands a walker on a row at x, at that row's height and depth.
    void Put(Which which, Row row, float x);
    // Forgets both (the hub has taken all its children down).
    void Forget() { walkers_ = {}; }

    engine::Sprite* Cat() const { return walkers_[0].sprite; }
    engine::Sprite* Chicken() const { return walkers_[1].sprite; }

private:
    struct Walker {
        engine::NodeHandle<engine::Sprite> sprite;
        int direction = 0;  // 0 walking left, 1 walking right
        Row row = kLower;
    };
    std::array<Walker, 2> walkers_{};
};
