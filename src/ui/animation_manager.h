#pragma once

#include <memory>

#include "platform/engine/action.h"
#include "platform/engine/actions.h"
#include "platform/engine/geometry.h"
#include "platform/engine/singleton.h"

// The few reusable actions of the interface: press feedback, popup bounce, shake, blink,
// spin, delay, scene slide and the badge bounce. Each factory returns a fresh action for the
// caller to run (durations in seconds) and keeps a copy of the latest one it made, which
// Latest() shows; the badge bounce is not kept.
class AnimationManager : public engine::Singleton<AnimationManager> {
public:
    enum class Factory {
        ScaleBtoS,
        ScaleBounce,
        MovePatrol,
        FlashImage,
        InfiniteRotateImage,
        DelayTime,
        MoveScene,
        kCount
    };

    // Scale to s in t (press release: ScaleBtoS(0.2, 1.0)).
    engine::IntervalPtr ScaleBtoS(double t, float s);
    // Scale to s in t with a bounce-out ease (popup entrance: ScaleBounce(0.4, 1.0) from 0).
    engine::IntervalPtr ScaleBounce(double t, float s);
    // A shake around p: six 0.05 s moves ending 5 points right of p.
    engine::IntervalPtr MovePatrol(engine::Vec2 p);
    // Blink once per t, forever.
    engine::ActionPtr FlashImage(double t);
    // Rotate to 720° (dir ≠ 0) or −720° (dir = 0) over 1 s, forever.
    engine::ActionPtr InfiniteRotateImage(int dir);
    engine::IntervalPtr DelayTime(double t);
    // Move to (p.x + dir × window width, p.y) in t with an ease-in of rate 2.
    engine::IntervalPtr MoveScene(double t, engine::Vec2 p, int dir);
    // Forever: scale to 1.3 in 0.1 s and back to 1.0 in 0.3 s, both bounce-out.
    engine::ActionPtr NotificationBounce();

    // A copy of the latest action of that factory, or null before its first call.
    const engine::Action* Latest(Factory f) const;

private:
    friend engine::Singleton<AnimationManager>;
    AnimationManager();
    ~AnimationManager();
    template <class P>
    P keep(Factory f, P action);

    std::unique_ptr<engine::Action> latest_[int(Factory::kCount)];
};
