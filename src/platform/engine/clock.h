#pragma once

#include <cstdint>

namespace engine {

// The one wall clock every rule reads. Real time by default; a script or --clock fixes its
// start, after which it advances with the ticks (60 a second) so runs are reproducible.
class WallClock {
public:
    static WallClock& instance();

    int64_t now() const;  // seconds since the epoch

    void useSystemTime();
    void setFixed(int64_t epochSeconds);  // switches to tick-driven time starting here
    void advanceSeconds(int64_t seconds);
    void onTick();  // called once per tick by the director

    bool isFixed() const { return fixed_; }

private:
    bool fixed_ = false;
    int64_t base_ = 0;
    int64_t ticks_ = 0;
};

}  // namespace engine
