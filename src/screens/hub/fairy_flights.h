#pragma once

#include <array>

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "screens/hub/fairy.h"

// The two fairies over the hub: when they are due, how they fly across it tick by tick, and
// which one a touch caught. What a caught fairy gives is the hub's to say.
class FairyFlights {
public:
    explicit FairyFlights(engine::Layer* hub) : hub_(hub) {}

    // Launches the fairies that are due (fairy 1 only when neither flies).
    void Appear();
    // One tick of flight for both; a fairy that has left is made due again.
    void Fly();
    // The fairy a touch at `point` is on (0 or 1), or -1.
    int FairyAt(engine::Vec2 point) const;
    // Takes a touched fairy off and makes it due again (fairy 0 only after half a day).
    void Caught(int f);
    // Forgets both (the hub has taken all its children down).
    void Forget();

    const Fairy& At(int f) const { return fairies_[f]; }

private:
    void launch(int f);
    void fly(int f);
    void remove(int f, int dueMinutes);

    engine::Layer* hub_;
    std::array<Fairy, 2> fairies_{};
};
