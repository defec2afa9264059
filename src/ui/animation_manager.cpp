/*
 * Builds the interface's actions out of engine primitives. All factories but NotificationBounce
 * pass their result through keep(), which stores a clone in the slot of the factory's enum value
 * and hands the original to the caller. The kept copy is therefore a separate object from the one
 * being run.
 */
#include "ui/animation_manager.h"

#include "platform/engine/events.h"
#include "ui/device_wh.h"

AnimationManager::AnimationManager() {
    engine::log("AnimationManager");
}
AnimationManager::~AnimationManager() {
    engine::log("~AnimationManager");
}

// P stays the concrete pointer type, so interval factories can still return an IntervalPtr.
template <class P>
P AnimationManager::keep(Factory f, P action) {
    // The assignment frees the earlier copy, so a pointer from Latest() must not be used after the
    // same factory is called again.
    latest_[int(f)] = action->clone();
    return action;
}

const engine::Action* AnimationManager::Latest(Factory f) const {
    // kCount is the length of the array and not a slot, so it must not reach the index.
    if (f == Factory::kCount) return nullptr;
    return latest_[int(f)].get();
}

engine::IntervalPtr AnimationManager::ScaleBtoS(double t, float s) {
    return keep(Factory::ScaleBtoS, engine::ScaleTo(t, s));
}

engine::IntervalPtr AnimationManager::ScaleBounce(double t, float s) {
    return keep(Factory::ScaleBounce, engine::EaseBounceOut(engine::ScaleTo(t, s)));
}

engine::IntervalPtr AnimationManager::MovePatrol(engine::Vec2 p) {
    constexpr double kStep = 0.05;
    // MoveTo takes absolute places, so each stop is measured from p and not from the stop before:
    // for p.x = 100 they are 95, 110, 90, 110, 90 and 105.
    return keep(
        Factory::MovePatrol,
        engine::Seq(engine::MoveTo(kStep, {p.x - 5, p.y}), engine::MoveTo(kStep, {p.x + 10, p.y}),
                    engine::MoveTo(kStep, {p.x - 10, p.y}), engine::MoveTo(kStep, {p.x + 10, p.y}),
                    engine::MoveTo(kStep, {p.x - 10, p.y}), engine::MoveTo(kStep, {p.x + 5, p.y})));
}

engine::ActionPtr AnimationManager::FlashImage(double t) {
    return keep(Factory::FlashImage, engine::RepeatForever(engine::Blink(t, 1)));
}

engine::ActionPtr AnimationManager::InfiniteRotateImage(int dir) {
    float target = dir != 0 ? 720.0f : -720.0f;
    return keep(Factory::InfiniteRotateImage, engine::RepeatForever(engine::RotateTo(1.0, target)));
}

engine::IntervalPtr AnimationManager::DelayTime(double t) {
    return keep(Factory::DelayTime, engine::DelayTime(t));
}

engine::IntervalPtr AnimationManager::MoveScene(double t, engine::Vec2 p, int dir) {
    // dir is a signed number of window widths: with a width of 640 and p.x = 0, -1 gives -640 and
    // 0 gives 0.
    float x = p.x + float(dir) * DeviceWH::WH().x;
    return keep(Factory::MoveScene, engine::EaseIn(engine::MoveTo(t, {x, p.y}), 2.0));
}

engine::ActionPtr AnimationManager::NotificationBounce() {
    return engine::RepeatForever(engine::Seq(engine::EaseBounceOut(engine::ScaleTo(0.1, 1.3f)),
                                             engine::EaseBounceOut(engine::ScaleTo(0.3, 1.0f))));
}
