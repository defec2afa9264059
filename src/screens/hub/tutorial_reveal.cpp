/*
 * Hangs an arrow and a burst of dust on the hub and calls touchesBack_ when a timed action ends.
 * Both ways of pointing replace the previous arrow through placeArrow and then start the wait, on
 * the dust itself or on the hub. Bob moves the arrow separately, once per call.
 */
#include "screens/hub/tutorial_reveal.h"

#include "platform/engine/actions.h"
#include "ui/image_draw.h"

namespace {

constexpr int kArrowZ = 15;
constexpr int kDustZ = 2;
constexpr float kArrowStep = 0.3f;
constexpr float kArrowReach = 5;

}  // namespace

TutorialReveal::TutorialReveal(engine::Layer* hub, std::function<void()> touchesBack)
    : hub_(hub), touchesBack_(std::move(touchesBack)) {}

void TutorialReveal::placeArrow(engine::Vec2 at) {
    arrow_.remove();
    arrow_ = ImageDraw(hub_, "arrow_tuto.png", {0.5f, 0}, 255, at, kArrowZ);
    arrowOffset_ = 0;
}

void TutorialReveal::PointAtWithoutDust(engine::Vec2 at) {
    placeArrow(at);
    hub_->runAction(
        engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { touchesBack_(); })));
}

void TutorialReveal::PointAt(engine::Vec2 point) {
    placeArrow({point.x, point.y + 100});
    dust_.remove();
    dust_ = ImageDraw(hub_, "maindustfx.png", {0.5f, 0}, 255, point, kDustZ);
    auto enable = engine::CallFunc([this] { touchesBack_(); });
    // With no dust sprite to carry the action, the hub waits the same half second, so touches
    // still come back.
    if (dust_ == nullptr) {
        hub_->runAction(engine::Seq(engine::DelayTime(0.5), std::move(enable)));
        return;
    }
    dust_->runAction(engine::Seq(engine::Par(engine::ScaleTo(0.5, 1.5f), engine::FadeOut(0.5)),
                                 std::move(enable)));
}

void TutorialReveal::ShowArrow(bool shown) {
    if (arrow_ != nullptr) arrow_->setVisible(shown);
}

void TutorialReveal::Bob() {
    if (arrow_ == nullptr) return;
    arrowOffset_ += arrowStep_;
    arrow_->setPositionY(arrow_->positionY() + arrowStep_);
    // The limit is tested after the move, so the arrow slightly overshoots it: from 0, seventeen
    // steps of 0.3 reach about 5.1 before it turns down.
    if (arrowOffset_ > kArrowReach) arrowStep_ = -kArrowStep;
    if (arrowOffset_ < -kArrowReach) arrowStep_ = kArrowStep;
}

void TutorialReveal::RemoveDust() {
    dust_.remove();
}

void TutorialReveal::Forget() {
    arrow_.reset();
    dust_.reset();
}
