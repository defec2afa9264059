#pragma once

#include <array>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The countdown over each forge of the hub: "timer.png" with the time left while a job runs,
// "timerfinished.png" once it is done, hidden (with an empty label) while the forge is idle.
// The hub decides what a forge's button does; this keeps the clocks and counts them down.
class ForgeTimers {
public:
    // Places the clock of forge `slot` (1-3) over its button; true when the forge is idle.
    bool Place(engine::Layer* parent, int slot);
    // The job of `slot` was collected or paid for: its clock hides, with the finished
    // picture when `finishedLook` (a paid job) for the next one.
    void Clear(int slot, bool finishedLook);
    // Rereads every running job's time left (the game was away).
    void RefreshOnReturn();
    // One tick of forge `slot` at the hub's tick count; true while its job was running.
    bool Tick(int slot, int tickCount);
    // Forgets every clock (the hub has taken all its children down).
    void Forget() { clocks_ = {}; }

    engine::Sprite* Sprite(int slot) const { return clocks_[slot - 1].sprite; }
    engine::Label* Label(int slot) const { return clocks_[slot - 1].label; }
    int RemainingShown(int slot) const { return clocks_[slot - 1].remaining; }

private:
    struct Clock {
        engine::NodeHandle<engine::Sprite> sprite;
        engine::NodeHandle<engine::Label> label;
        int remaining = 0;
    };
    std::array<Clock, 3> clocks_{};
};
