// Actions that drive one property of their node, or of a plain placement, over time.
#include <algorithm>
#include <cmath>

#include "platform/engine/actions.h"
#include "platform/engine/byte_round.h"
#include "platform/engine/node.h"
#include "platform/engine/placement.h"

namespace engine {
namespace {

// The mix runs in double and is narrowed to float once, at the end. t is not clamped, so a
// fraction outside 0 to 1 goes past the ends: lerp(10, 20, 0.25) is 12.5 and lerp(10, 20, 1.2) is
// 22.
float lerp(float a, float b, double t) {
    return float(a + (b - a) * t);
}

// A node goes through its own setters; a placement is written directly. Both hold the same
// floats, so a placement moved by an action ends where the node would.
Vec2 positionOf(const ActionTarget& t) {
    // When node is null the placement is read without a check, so a target handed to these helpers
    // must carry one of the two. The node wins if both are set.
    return t.node ? t.node->position() : t.placement->position;
}
void setPosition(const ActionTarget& t, float x, float y) {
    if (t.node)
        t.node->setPosition(x, y);
    else
        t.placement->position = {x, y};
}
float scaleXOf(const ActionTarget& t) {
    return t.node ? t.node->scaleX() : t.placement->scaleX;
}
float scaleYOf(const ActionTarget& t) {
    return t.node ? t.node->scaleY() : t.placement->scaleY;
}
void setScale(const ActionTarget& t, float sx, float sy) {
    if (t.node) {
        t.node->setScale(sx, sy);
    } else {
        t.placement->scaleX = sx;
        t.placement->scaleY = sy;
    }
}
float rotationOf(const ActionTarget& t) {
    return t.node ? t.node->rotation() : t.placement->rotation;
}
void setRotation(const ActionTarget& t, float degrees) {
    if (t.node)
        t.node->setRotation(degrees);
    else
        t.placement->rotation = degrees;
}
uint8_t opacityOf(const ActionTarget& t) {
    return t.node ? t.node->opacity() : t.placement->opacity;
}
void setOpacity(const ActionTarget& t, uint8_t o) {
    if (t.node)
        t.node->setOpacity(o);
    else
        t.placement->opacity = o;
}

// update() writes an absolute position worked out from the two ends, not a step added to the
// current one. Rounding therefore does not build up over the ticks, and when two moves drive the
// same target the later write wins.
class MoveAction : public IntervalAction {
public:
    MoveAction(double d, Vec2 value, bool relative)
        : IntervalAction(d), value_(value), relative_(relative) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        from_ = positionOf(target);
        // The goal is fixed here and not in the constructor, because a relative move needs the
        // position at the start. From (5, 0), a value of (10, 0) gives the goal (15, 0) when
        // relative and (10, 0) when not. A restart, as in Repeat, reads the position afresh.
        to_ = relative_ ? from_ + value_ : value_;
    }
    void update(double t) override {
        setPosition(target_, lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
    }
    std::unique_ptr<Action> clone() const override {
        // The clone gets the value as it was given, not the ends worked out in start(), so it must
        // be started itself and then finds its own.
        return std::make_unique<MoveAction>(duration(), value_, relative_);
    }

private:
    Vec2 value_, from_, to_;
    bool relative_;
};

class ScaleAction : public IntervalAction {
public:
    ScaleAction(double d, float sx, float sy, bool relative)
        : IntervalAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        fromX_ = scaleXOf(target);
        fromY_ = scaleYOf(target);
        // A relative scale multiplies where a relative move adds: from 2, a value of 1.5 leads to
        // 3, while the absolute form goes to 1.5. A relative scale that starts at 0 stays at 0.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(double t) override {
        setScale(target_, lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<ScaleAction>(duration(), sx_, sy_, relative_);
    }

private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

class RotateToAction : public IntervalAction {
public:
    RotateToAction(double d, float to) : IntervalAction(d), to_(to) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        // fmod keeps the sign, so 450 starts as 90 and -450 as -90. From 350 to 10 the node turns
        // back through 180 at the halfway point instead of going on by 20.
        from_ = std::fmod(rotationOf(target), 360.0f);
    }
    void update(double t) override { setRotation(target_, lerp(from_, to_, t)); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RotateToAction>(duration(), to_);
    }

private:
    float to_, from_ = 0;
};

class RotateByAction : public IntervalAction {
public:
    RotateByAction(double d, float by) : IntervalAction(d), by_(by) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        // The angle is kept whole here, unlike in RotateToAction: 350 turned by 20 ends at 370,
        // and a turn of 720 makes two full rounds.
        from_ = rotationOf(target);
    }
    void update(double t) override { setRotation(target_, lerp(from_, from_ + by_, t)); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RotateByAction>(duration(), by_);
    }

private:
    float by_, from_ = 0;
};

// Fade-to starts from the node's current opacity; fade in always runs 0 → 255 and fade out
// 255 → 0, whatever the opacity was, so an effect that fades in always appears from nothing.
class FadeAction : public IntervalAction {
public:
    // A fixedFrom of -1 lies outside the 0 to 255 of an opacity and means that start() reads the
    // target's own. The field is an int so that this mark fits beside the real values.
    FadeAction(double d, uint8_t to, int fixedFrom = -1)
        : IntervalAction(d), to_(to), fixedFrom_(fixedFrom) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        from_ = fixedFrom_ >= 0 ? float(fixedFrom_) : float(opacityOf(target));
    }
    void update(double t) override { setOpacity(target_, roundToByte(lerp(from_, to_, t))); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<FadeAction>(duration(), to_, fixedFrom_);
    }

private:
    uint8_t to_;
    int fixedFrom_;
    float from_ = 255;
};

// Only a node is tinted. On a plain placement the action changes nothing but keeps its duration,
// so the timing of a sequence around it stays the same.
class TintAction : public IntervalAction {
public:
    TintAction(double d, Color3 to) : IntervalAction(d), to_(to) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        if (target.node) from_ = target.node->color();
    }
    void update(double t) override {
        if (!target_.node) return;
        // Each channel is mixed from the stored start colour and not from the node's current one,
        // so the rounding to bytes is not carried from tick to tick.
        auto mix = [t](uint8_t a, uint8_t b) { return roundToByte(lerp(a, b, t)); };
        target_.node->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<TintAction>(duration(), to_);
    }

private:
    Color3 to_, from_;
};

// Toggles visibility evenly `times` times and leaves the node as it found it.
class BlinkAction : public IntervalAction {
public:
    // At least one blink is kept, because update() divides by times_.
    BlinkAction(double d, int times) : IntervalAction(d), times_(std::max(1, times)) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        if (target.node) original_ = target.node->isVisible();
    }
    void update(double t) override {
        if (!target_.node) return;
        // The end is handled apart: at t = 1 the remainder below could come out near 0, which
        // would leave the node hidden.
        if (t >= 1.0) {
            target_.node->setVisible(original_);
            return;
        }
        double slice = 1.0 / times_;
        // Each slice is hidden in its first half and visible in its second. With two blinks a
        // slice is 0.5, so t = 0.1 hides, t = 0.3 shows (0.3 > 0.25) and t = 0.6 hides again
        // (remainder 0.1).
        double m = std::fmod(t, slice);
        target_.node->setVisible(m > slice / 2);
    }
    // Puts the first visibility back even when called halfway through a blink. A Sequence stops an
    // action before it starts the next, so a Hide after a Blink keeps its effect.
    void stop() override {
        if (target_.node) target_.node->setVisible(original_);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<BlinkAction>(duration(), times_);
    }

private:
    int times_;
    bool original_ = true;
};

class DelayAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(double) override {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<DelayAction>(duration());
    }
};

class BezierAction : public IntervalAction {
public:
    BezierAction(double d, Vec2 c1, Vec2 c2, Vec2 end)
        : IntervalAction(d), c1_(c1), c2_(c2), end_(end) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        start_ = positionOf(target);
    }
    void update(double t) override {
        // Cubic Bézier for one axis. The four weights add up to 1; at t = 0 only the start counts
        // and at t = 1 only the end. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the values 0,
        // 8, 8, 0 give 6.
        auto curve = [t](float a, float b, float c, float d) {
            double u = 1 - t;
            return float(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        };
        setPosition(target_, curve(start_.x, c1_.x, c2_.x, end_.x),
                    curve(start_.y, c1_.y, c2_.y, end_.y));
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<BezierAction>(duration(), c1_, c2_, end_);
    }

private:
    Vec2 c1_, c2_, end_, start_;
};

// Leaves the target alone and works only through the setter. The setter must hold a function,
// since calling an empty std::function throws. A clone copies it, so pointers or references
// captured in it are shared by both and must outlive both.
class TweenAction : public IntervalAction {
public:
    TweenAction(double d, float from, float to, std::function<void(float)> setter)
        : IntervalAction(d), from_(from), to_(to), setter_(std::move(setter)) {}
    void update(double t) override { setter_(lerp(from_, to_, t)); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<TweenAction>(duration(), from_, to_, setter_);
    }

private:
    float from_, to_;
    std::function<void(float)> setter_;
};

}  // namespace

IntervalPtr MoveTo(double d, Vec2 to) {
    return std::make_unique<MoveAction>(d, to, false);
}
IntervalPtr MoveBy(double d, Vec2 delta) {
    return std::make_unique<MoveAction>(d, delta, true);
}
IntervalPtr ScaleTo(double d, float s) {
    return std::make_unique<ScaleAction>(d, s, s, false);
}
IntervalPtr ScaleTo(double d, float sx, float sy) {
    return std::make_unique<ScaleAction>(d, sx, sy, false);
}
IntervalPtr ScaleBy(double d, float f) {
    return std::make_unique<ScaleAction>(d, f, f, true);
}
IntervalPtr RotateTo(double d, float deg) {
    return std::make_unique<RotateToAction>(d, deg);
}
IntervalPtr RotateBy(double d, float deg) {
    return std::make_unique<RotateByAction>(d, deg);
}
IntervalPtr FadeIn(double d) {
    // The third argument fixes the start, so the node's own opacity is never read; FadeTo leaves
    // it out.
    return std::make_unique<FadeAction>(d, 255, 0);
}
IntervalPtr FadeOut(double d) {
    return std::make_unique<FadeAction>(d, 0, 255);
}
IntervalPtr FadeTo(double d, uint8_t o) {
    return std::make_unique<FadeAction>(d, o);
}
IntervalPtr TintTo(double d, Color3 c) {
    return std::make_unique<TintAction>(d, c);
}
IntervalPtr Blink(double d, int times) {
    return std::make_unique<BlinkAction>(d, times);
}
IntervalPtr DelayTime(double d) {
    return std::make_unique<DelayAction>(d);
}
IntervalPtr BezierTo(double d, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_unique<BezierAction>(d, c1, c2, end);
}
IntervalPtr Tween(double d, float from, float to, std::function<void(float)> setter) {
    return std::make_unique<TweenAction>(d, from, to, std::move(setter));
}

}  // namespace engine
