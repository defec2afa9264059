#pragma once

#include <functional>

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// How a button the tutorial has just opened is shown to the player: dust bursts where it
// stands and the tutorial's arrow bobs above it until the next hint. The hub decides which
// button a hint opens (tutorial_unlocks.h) and shows it; this keeps the arrow and the dust.
class TutorialReveal {
public:
    // The hub the arrow and the dust hang on, and what gives the hub its touches back once
    // the dust has settled.
    TutorialReveal(engine::Layer* hub, std::function<void()> touchesBack);

    // The arrow over `point` and the dust bursting there; touches come back as it fades.
    void PointAt(engine::Vec2 point);
    // The arrow at `at` (the keeping box's hint), with no dust; touches come back a second on.
    void PointAtWithoutDust(engine::Vec2 at);
    // The arrow stands above the hub's popups; the options panel hides it while it is open,
    // so the arrow does not point through the panel at a building behind it.
    void ShowArrow(bool shown);
    // One tick of the arrow's bobbing.
    void Bob();
    // Takes the dust down (touches are back).
    void RemoveDust();
    // Forgets the arrow and the dust (the hub has taken all its children down).
    void Forget();

    engine::Sprite* Arrow() const { return arrow_; }

private:
    void placeArrow(engine::Vec2 at);

    engine::Layer* hub_;
    std::function<void()> touchesBack_;
    engine::NodeHandle<engine::Sprite> arrow_;
    engine::NodeHandle<engine::Sprite> dust_;
    float arrowOffset_ = 0;
    float arrowStep_ = 0.3f;
};
