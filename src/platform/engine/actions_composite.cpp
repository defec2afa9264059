// Actions built from other actions: sequences, parallel groups, repeats and eases.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/actions.h"
#include "platform/engine/node.h"

namespace engine {
namespace {

// The list holds unique pointers and cannot be copied, so each action is cloned in its place. A
// null entry is not allowed here or in the two duration helpers below.
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& list) {
    std::vector<ActionPtr> out;
    out.reserve(list.size());
    for (const auto& a : list) out.push_back(a->clone());
    return out;
}

double totalDuration(const std::vector<ActionPtr>& list) {
    double sum = 0;
    for (const auto& a : list) sum += a->duration();
    return sum;
}

double longestDuration(const std::vector<ActionPtr>& list) {
    double longest = 0;
    for (const auto& a : list) longest = std::max(longest, a->duration());
    return longest;
}

// A composite keeps its own clock; `update(t)` (used when a composite is eased) seeks
// forward to the fraction t by advancing.
class CompositeAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        clock_ = 0;
    }
    // Turns a fraction into a step: with a duration of 2 and the clock at 0.4, t = 0.5 gives the
    // goal 1 and advances by 0.6. A goal behind the clock is ignored, so under a curve that dips,
    // such as the bounce, the composite waits until the curve passes its old high point.
    void update(double t) override {
        double goal = t * duration();
        if (goal > clock_) advance(goal - clock_);
    }

protected:
    // Time passed since start(). Each advance() below must add its dt, or update() would run the
    // same stretch again.
    double clock_ = 0;
};

class SequenceAction : public CompositeAction {
public:
    // The base class is initialised before the members, so the duration is summed while the list
    // is still full and only then is it moved.
    explicit SequenceAction(std::vector<ActionPtr> list)
        : CompositeAction(totalDuration(list)), list_(std::move(list)) {}
    void start(ActionTarget target) override {
        CompositeAction::start(target);
        index_ = 0;
        currentStarted_ = false;
        if (list_.empty()) done_ = true;
    }
    // Returns the part of dt that was not used, or 0 while an action is still running. With
    // actions of 1 s and 2 s and a dt of 1.5, the first hands back 0.5 and the second is started
    // and given that 0.5 in the same call.
    double advance(double dt) override {
        if (done_) return dt;
        clock_ += dt;
        double remaining = dt;
        while (index_ < list_.size()) {
            Action& current = *list_[index_];
            // An action starts only when its turn comes, so it reads the state the earlier ones
            // left; a MoveBy after a MoveTo counts from the place reached.
            if (!currentStarted_) {
                current.start(target_);
                currentStarted_ = true;
            }
            double left = current.advance(remaining);
            if (!current.isDone()) return 0;
            current.stop();
            ++index_;
            currentStarted_ = false;
            // The loop goes on even when nothing is left, so an instant action after a timed one
            // is reached in the same call and not a tick later.
            remaining = left;
        }
        done_ = true;
        return remaining;
    }
    // Only the action in progress needs stopping: finished ones were stopped in advance(), and
    // later ones have not started.
    void stop() override {
        if (index_ < list_.size() && currentStarted_) list_[index_]->stop();
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<SequenceAction>(cloneAll(list_));
    }

private:
    std::vector<ActionPtr> list_;
    size_t index_ = 0;
    bool currentStarted_ = false;
};

class SpawnAction : public CompositeAction {
public:
    explicit SpawnAction(std::vector<ActionPtr> list)
        : CompositeAction(longestDuration(list)), list_(std::move(list)) {}
    void start(ActionTarget target) override {
        CompositeAction::start(target);
        // All actions start at once and so read the target's state before any of them has
        // advanced.
        for (auto& a : list_) a->start(target);
        if (list_.empty()) done_ = true;
    }
    double advance(double dt) override {
        if (done_) return dt;
        clock_ += dt;
        bool allDone = true;
        // The smallest leftover is that of the action that finished last. If two actions end in
        // this call with 0.7 and 0.2 left, 0.2 is returned. The maximum stands for "none ended in
        // this call", and then the whole dt is handed back.
        double leftover = std::numeric_limits<double>::max();
        for (auto& a : list_) {
            // A finished action was already stopped in the call that ended it, so it must not be
            // advanced or stopped again.
            if (a->isDone()) continue;
            double left = a->advance(dt);
            if (a->isDone()) {
                a->stop();
                leftover = std::min(leftover, left);
            } else {
                allDone = false;
            }
        }
        if (!allDone) return 0;
        done_ = true;
        return leftover == std::numeric_limits<double>::max() ? dt : leftover;
    }
    void stop() override {
        for (auto& a : list_)
            if (!a->isDone()) a->stop();
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<SpawnAction>(cloneAll(list_));
    }

private:
    std::vector<ActionPtr> list_;
};

class RepeatAction : public CompositeAction {
public:
    // A negative count is treated as 0. The base reads inner's duration before inner is moved into
    // the member.
    RepeatAction(ActionPtr inner, int times)
        : CompositeAction(inner->duration() * std::max(0, times)),
          inner_(std::move(inner)),
          times_(std::max(0, times)) {}
    void start(ActionTarget target) override {
        CompositeAction::start(target);
        count_ = 0;
        // With no rounds to run, inner is never started, and the done mark keeps advance() and
        // stop() away from it.
        if (times_ == 0) {
            done_ = true;
            return;
        }
        inner_->start(target);
    }
    double advance(double dt) override {
        if (done_) return dt;
        clock_ += dt;
        double remaining = dt;
        // Time left from one round is passed to the next: with an inner action of 0.5 s, three
        // rounds and a dt of 1.2, two rounds end and the third begins with 0.2. The count ends the
        // loop even when a round takes no time.
        while (true) {
            double left = inner_->advance(remaining);
            if (!inner_->isDone()) return 0;
            inner_->stop();
            if (++count_ >= times_) {
                done_ = true;
                return left;
            }
            inner_->start(target_);
            remaining = left;
        }
    }
    void stop() override {
        if (!done_) inner_->stop();
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RepeatAction>(inner_->clone(), times_);
    }

private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

// Derives from Action and not from IntervalAction, as it has no end; the eases, which take an
// IntervalPtr, therefore cannot wrap it directly.
class RepeatForeverAction : public Action {
public:
    explicit RepeatForeverAction(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(ActionTarget target) override {
        Action::start(target);
        inner_->start(target);
    }
    double advance(double dt) override {
        double remaining = dt;
        // An inner action of no duration would loop for ever within one tick: run it once
        // per tick instead.
        bool timeless = inner_->duration() <= 0;
        while (true) {
            double left = inner_->advance(remaining);
            if (!inner_->isDone()) return 0;
            inner_->stop();
            // Inner is started again before the check below may return, so the next tick finds it
            // ready to run. With an inner action of 0.25 s and a dt of 0.6, two rounds end and the
            // third gets 0.1.
            inner_->start(target_);
            if (timeless || left <= 0) return 0;
            remaining = left;
        }
    }
    void stop() override { inner_->stop(); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RepeatForeverAction>(inner_->clone());
    }

private:
    ActionPtr inner_;
};

// Drives inner through update() with a bent fraction and never calls its advance(). That is why a
// composite has to be able to seek by fraction.
class EaseAction : public IntervalAction {
public:
    enum class Curve { In, Out, BounceOut };
    EaseAction(IntervalPtr inner, Curve curve, double rate)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void update(double t) override {
        switch (curve_) {
            case Curve::In:
                // With a rate of 2, t = 0.5 becomes 0.25, a slow start; the Out case takes the
                // inverse power and gives about 0.71, a fast one. A rate of 1 leaves t unchanged.
                inner_->update(std::pow(t, rate_));
                break;
            case Curve::Out:
                inner_->update(std::pow(t, 1.0 / rate_));
                break;
            case Curve::BounceOut:
                inner_->update(easeBounceOutCurve(t));
                break;
        }
    }
    void stop() override { inner_->stop(); }
    std::unique_ptr<Action> clone() const override {
        auto copy = inner_->clone();
        // clone() returns a plain Action pointer. The cast relies on an IntervalAction cloning
        // itself as an IntervalAction, which a new interval type must keep to. release() hands the
        // ownership over to the new pointer.
        return std::make_unique<EaseAction>(
            IntervalPtr(static_cast<IntervalAction*>(copy.release())), curve_, rate_);
    }

private:
    IntervalPtr inner_;
    Curve curve_;
    double rate_;
};

}  // namespace

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75; the
// others dip to 0.75, 0.9375 and 0.984375 and climb back to 1, the last at t = 1. The tests must
// stay in rising order.
double easeBounceOutCurve(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

IntervalPtr Sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<SequenceAction>(std::move(actions));
}
IntervalPtr Spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<SpawnAction>(std::move(actions));
}
IntervalPtr Repeat(ActionPtr inner, int times) {
    return std::make_unique<RepeatAction>(std::move(inner), times);
}
ActionPtr RepeatForever(ActionPtr inner) {
    return std::make_unique<RepeatForeverAction>(std::move(inner));
}
IntervalPtr EaseIn(IntervalPtr inner, double rate) {
    return std::make_unique<EaseAction>(std::move(inner), EaseAction::Curve::In, rate);
}
IntervalPtr EaseOut(IntervalPtr inner, double rate) {
    return std::make_unique<EaseAction>(std::move(inner), EaseAction::Curve::Out, rate);
}
IntervalPtr EaseBounceOut(IntervalPtr inner) {
    // The bounce curve does not use the rate, so 1.0 only fills the argument.
    return std::make_unique<EaseAction>(std::move(inner), EaseAction::Curve::BounceOut, 1.0);
}

}  // namespace engine
