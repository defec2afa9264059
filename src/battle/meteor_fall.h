#pragma once

// One meteor from the moment it is dropped to the end of its blast, as the rules see it: it
// falls 15 px every battle tick from above the screen, lands on the first tick it is below
// 60, and then its blast lasts one second of frames. The blast's second runs on every frame,
// also while the battle is paused or held by the skill's picture; the battle's count of
// ticks stands still for as long as a meteor is down.
class MeteorFall {
public:
    static constexpr float kFall = 15;
    static constexpr float kGround = 60;
    static constexpr double kBlastSeconds = 1.0;

    // A new meteor at x, its foot at y `top`.
    void Drop(float x, float top);
    // One battle tick: the meteor falls (it goes on sinking, unseen, during its blast).
    // True on the tick it lands.
    bool Fall();
    // One frame of `seconds`: true on the frame the blast ends, and the meteor is gone.
    // (Called every frame of a battle; there is seldom a blast, so that answer is inline.)
    bool Pass(double seconds) { return phase_ == Phase::Blasting && Spend(seconds); }
    // Takes the meteor away at once, wherever it is.
    void Clear();

    bool down() const { return phase_ != Phase::None; }
    bool blasting() const { return phase_ == Phase::Blasting; }
    float x() const { return x_; }
    float y() const { return y_; }
    double blast_elapsed() const { return blast_elapsed_; }

private:
    bool Spend(double seconds);
    enum class Phase { None, Falling, Blasting };
    Phase phase_ = Phase::None;
    float x_ = 0;
    float y_ = 0;
    double blast_elapsed_ = 0;
};
