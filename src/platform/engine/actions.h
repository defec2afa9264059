#pragma once

// Factories for every action the game uses. Durations are seconds; "to" targets are absolute,
// "by" targets relative to the node's state when the action starts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

class Texture;
using ActionPtr = std::unique_ptr<Action>;
using IntervalPtr = std::unique_ptr<IntervalAction>;

IntervalPtr MoveTo(double duration, Vec2 to);
IntervalPtr MoveBy(double duration, Vec2 delta);
IntervalPtr ScaleTo(double duration, float scale);
IntervalPtr ScaleTo(double duration, float sx, float sy);
IntervalPtr ScaleBy(double duration, float factor);
// Starts from the current angle modulo 360 and turns linearly, never folding to the short way.
IntervalPtr RotateTo(double duration, float degrees);
IntervalPtr RotateBy(double duration, float degrees);
IntervalPtr FadeIn(double duration);
IntervalPtr FadeOut(double duration);
IntervalPtr FadeTo(double duration, uint8_t opacity);
IntervalPtr TintTo(double duration, Color3 color);
IntervalPtr Blink(double duration, int times);
IntervalPtr DelayTime(double duration);
// Control points and end are absolute positions in the parent's space.
IntervalPtr BezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end);
// Shows the frames evenly over frameCount × delay seconds; the sprite keeps the last one
// unless `restoreOriginal`.
IntervalPtr Animate(std::vector<std::shared_ptr<Texture>> frames, double delayPerFrame,
                    bool restoreOriginal = false);
// Drives any value from `from` to `to`; the setter receives the current value.
IntervalPtr Tween(double duration, float from, float to, std::function<void(float)> setter);

IntervalPtr EaseIn(IntervalPtr inner, double rate);
IntervalPtr EaseOut(IntervalPtr inner, double rate);
IntervalPtr EaseBounceOut(IntervalPtr inner);

ActionPtr CallFunc(std::function<void()> fn);
ActionPtr Show();
ActionPtr Hide();
ActionPtr RemoveSelf();
ActionPtr Place(Vec2 position);

IntervalPtr Sequence(std::vector<ActionPtr> actions);
IntervalPtr Spawn(std::vector<ActionPtr> actions);
IntervalPtr Repeat(ActionPtr inner, int times);
ActionPtr RepeatForever(ActionPtr inner);

// Brace-friendly forms: Seq(MoveTo(...), CallFunc(...)).
template <class... A>
IntervalPtr Seq(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return Sequence(std::move(list));
}
template <class... A>
IntervalPtr Par(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return Spawn(std::move(list));
}

// The easing curves themselves, for tests and tweens.
double easeBounceOutCurve(double t);

}  // namespace engine
