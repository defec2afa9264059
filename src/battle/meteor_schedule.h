#pragma once

// The rising meteor hazard that ends long fights. The battle counts its ticks (the count
// stands still while a meteor falls); the first meteor falls at 1800, and each one shortens
// the wait for the next to four fifths, down to 60 ticks: 144, 115, 92, 73, 60, 60, ...
//
// Each wait is counted from the meteor before, so the gaps are those waits exactly.
class MeteorSchedule {
public:
    static constexpr int kFirstMeteor = 1800;
    static constexpr int kStartInterval = 180;
    static constexpr int kShortestInterval = 60;

    // True when a meteor falls at this count; the schedule then moves on to the next one.
    bool Due(int count);

    int interval() const { return interval_; }
    int next() const { return next_; }

private:
    int interval_ = kStartInterval;
    int next_ = kFirstMeteor;
};

// The meteor's landing x for a screen `width` wide and a draw of the game's generator:
// lrand48() % trunc(width − 60) + 30, away from both edges.
float MeteorLandingX(float width);

// A meteor hits what stands strictly within 40 px of where it lands.
bool InBlast(float meteorX, float x);
inline constexpr float kMeteorDamage = 100;
