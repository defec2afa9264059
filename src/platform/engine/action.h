#pragma once

#include <memory>

namespace engine {

class Node;
struct Placement;

// What an action drives: a node, or a plain placement that no node shows. Actions of
// movement, turn, scale and fade drive either with the same arithmetic; the others (tint,
// blink, show, hide, remove, frames) need a node and only take their time without one.
struct ActionTarget {
    Node* node = nullptr;
    Placement* placement = nullptr;
    ActionTarget() = default;
    ActionTarget(Node* n) : node(n) {}  // every node action starts this way
    explicit ActionTarget(Placement* p) : placement(p) {}
};

// Tolerance for "elapsed time reaches the duration": 1/60 s steps summed in floating point
// must finish a 0.05 s action on its third tick, not its fourth.
inline constexpr double kTimeEpsilon = 1e-9;

// An action advances in whole steps of time. `advance` returns the part of `dt` left over
// once the action finished inside this step, so a sequence can start its next action in the
// same tick with the remaining time.
class Action {
public:
    virtual ~Action() = default;

    virtual void start(ActionTarget target) {
        target_ = target;
        started_ = true;
    }
    // Returns the unused time when the action finished during this step, else 0.
    virtual double advance(double dt) = 0;
    // Not virtual: a sequence asks it after every step of every child, and every kind of
    // action keeps the answer in the same flag.
    bool isDone() const { return done_; }
    virtual void stop() {}
    virtual std::unique_ptr<Action> clone() const = 0;
    virtual double duration() const { return 0; }

    Node* target() const { return target_.node; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    ActionTarget target_;
    bool started_ = false;
    bool done_ = false;

private:
    int tag_ = -1;
};

// An action over time: its state is a function of the fraction t in [0, 1] of its duration.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}

    void start(ActionTarget target) override {
        Action::start(target);
        elapsed_ = 0;
        done_ = false;
    }
    double advance(double dt) override;
    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

    // Sets the state at fraction t; eases call it with a remapped t.
    virtual void update(double t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
};

// An action with no duration: it runs when reached and hands the whole step on.
class InstantAction : public Action {
public:
    double advance(double dt) override {
        if (!done_) {
            done_ = true;
            execute();
        }
        return dt;
    }
    void start(ActionTarget target) override {
        Action::start(target);
        done_ = false;
    }
    virtual void execute() = 0;
};

}  // namespace engine
