#pragma once

#include "battle/status_rules.h"

// How long a status stays on its actor, as the rules count it:
// - a cycling status (stun, fire, poison, heal) counts the battle's walks over its actor's
//   list and ends on the walk that reaches its limit; heals and burns are timed by that count;
// - a timed status (freeze, guard break, curse) spends the seconds of the frames while the
//   battle's statuses run, also while the skill's picture holds the fight but not while the
//   battle is paused, and ends on the frame its time is spent;
// - the freeze property never ends within a battle.
// A status picture shows this life; it does not keep it.
class StatusLife {
public:
    static StatusLife Walks(int limit);
    static StatusLife Seconds(double duration);
    static StatusLife Endless();

    // One walk of the actor's list: a cycling status counts it.
    void Walk() {
        if (count_ != Count::Walks || ended_) return;
        ++walks_;
        if (walks_ >= walk_limit_) ended_ = true;
    }
    // One frame of `seconds` while statuses run: a timed status spends it. (Every status of
    // the battle is passed every frame; most are not timed, so that answer stays inline.)
    void Pass(double seconds) {
        if (count_ == Count::Seconds && !ended_) Spend(seconds);
    }

    bool ended() const { return ended_; }
    // The walks a cycling status has counted (0 for the others).
    int walks() const { return walks_; }
    int walk_limit() const { return walk_limit_; }
    double duration() const { return duration_; }

private:
    enum class Count { Walks, Seconds, Never };
    void Spend(double seconds);
    StatusLife(Count count, int walkLimit, double duration)
        : count_(count), walk_limit_(walkLimit), duration_(duration) {}

    Count count_;
    int walk_limit_;
    double duration_;
    int walks_ = 0;
    double elapsed_ = 0;
    bool ended_ = false;
};

// The life of a status of `mark` made at battle speed `speed`. The speed is taken as a
// status picture takes it: below 1 counts as 1, and a cycle divides its walks by the
// speed's whole part (at least one walk), a freeze its seconds by the speed itself.
StatusLife LifeOf(StatusMark mark, float speed);
// The life of a heal, a cycling status of its own.
StatusLife HealLife(float speed);
