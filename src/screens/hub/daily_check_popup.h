#pragma once

#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The daily check-in popup: the streak's five rows, today's row bouncing in, and its reward
// paid at once with 60 AP on top. The rules of the streak are in daily_check.h.
class DailyCheckPopup {
public:
    struct Pieces {
        engine::NodeHandle<engine::Sprite> background;
        engine::NodeHandle<engine::Sprite> ok;
        engine::NodeHandle<engine::Sprite> rows[5];
    };

    // Opens today's check-in over `parent` and pays it, unless today's is done already;
    // true when it opened.
    bool OpenIfDue(engine::Layer* parent);
    void Close();
    // Forgets every piece (the hub has taken all its children down).
    void Forget() { pieces_ = {}; }
    const Pieces& pieces() const { return pieces_; }

private:
    void show(engine::Layer* parent, int day);

    Pieces pieces_;
};
