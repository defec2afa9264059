/*
 * Scrolls and zooms a container node inside a fixed window. The handlers for touches, wheel and
 * keys work out an offset and hand it to setContentOffset, which places the container and tells
 * the listener. A drag leaves its last step in scrollDistance_; after the release
 * deaccelerateScrolling repeats that step, ever smaller, and relocateContainer then slides the
 * list back into range if it is outside. In a vertical list the content height is negative, so the
 * "minimum" y is normally the larger one, and code that compares or clamps y has to allow for
 * that.
 */
#include "ui/list_scroll_view.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"

namespace {

// The glide and the animated move are scheduled under separate keys, so either can be stopped
// without touching the other.
constexpr const char* kDecelerationKey = "ListScrollView::deaccelerateScrolling";
constexpr const char* kAnimatedScrollKey = "ListScrollView::performedAnimatedScroll";
// Lets stopAnimatedScroll remove its own move and leave other actions on the container running.
constexpr int kAnimatedScrollTag = 0x5C01;
constexpr size_t kMaxTouches = 2;

float Length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

std::unique_ptr<ListScrollView> ListScrollView::create(engine::Size viewSize,
                                                       std::unique_ptr<engine::Node> container) {
    return std::make_unique<ListScrollView>(viewSize, std::move(container));
}

ListScrollView::ListScrollView(engine::Size viewSize, std::unique_ptr<engine::Node> container) {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (!container) container = engine::Node::create();
    // The container goes in before the view size is set, so that the updateInset call in
    // setViewSize has something to measure.
    setContainer(std::move(container));
    setViewSize(viewSize);
}

ListScrollView::~ListScrollView() = default;

// --- container and sizes ----------------------------------------------------------------

engine::Node* ListScrollView::setContainer(std::unique_ptr<engine::Node> container) {
    assert(container != nullptr);
    // Must come before the children are removed: it reaches the running move through container_,
    // which still points to the old node here.
    stopAnimatedScroll();
    removeAllChildren();
    container->setAnchorPoint({0, 0});
    container->setPosition({0, 0});
    // The child list takes ownership; container_ is only a pointer to the node.
    container_ = addChild(std::move(container));
    updateInset();
    return container_;
}

// Sizes the container, not the view itself. The limits depend on that size, so they are worked out
// again.
void ListScrollView::setContentSize(engine::Size size) {
    if (container_ == nullptr) return;  // Node's constructor has nothing to size yet
    container_->setContentSize(size);
    updateInset();
}

engine::Size ListScrollView::getContentSize() const {
    return container_ != nullptr ? container_->contentSize() : engine::Size{};
}

void ListScrollView::setViewSize(engine::Size size) {
    viewSize_ = size;
    // The qualified call is needed: this class's own setContentSize would resize the container
    // instead of the view.
    engine::Node::setContentSize(size);
    updateInset();
}

// Widens the offset limits by a share of the window on each side, for the glide of a view that
// bounces. The results are stored, so they must be refreshed whenever the window, the content or
// the scale changes.
void ListScrollView::updateInset() {
    if (container_ == nullptr) return;
    engine::Vec2 max = maxContainerOffset();
    engine::Vec2 min = minContainerOffset();
    maxInset_ = {max.x + viewSize_.width * kInsetShare, max.y + viewSize_.height * kInsetShare};
    minInset_ = {min.x - viewSize_.width * kInsetShare, min.y - viewSize_.height * kInsetShare};
}

// --- offset -----------------------------------------------------------------------------

engine::Vec2 ListScrollView::getContentOffset() const {
    return container_ != nullptr ? container_->position() : engine::Vec2{};
}

engine::Vec2 ListScrollView::maxContainerOffset() const {
    return {0, 0};
}

// For a vertical list with a window 200 high and content height -1000, y is -(200 - 1000) = 800,
// the offset that shows the last row. Horizontally, a window of 300 and content of 900 give x =
// -600.
engine::Vec2 ListScrollView::minContainerOffset() const {
    engine::Size content = getContentSize();
    float sx = container_ != nullptr ? container_->scaleX() : 1.0f;
    float sy = container_ != nullptr ? container_->scaleY() : 1.0f;
    float x = viewSize_.width - content.width * sx;
    // Rows hang down from the view's top with a negative height −C, so the lowest offset
    // that still shows the last row is C − view height: a range that runs "upside down".
    float y = direction_ == kHorizontal ? viewSize_.height - content.height * sy
                                        : -(viewSize_.height + content.height * sy);
    return {x, y};
}

// With a window 200 high and content height -1000, y = 950 becomes 800 and y = -30 becomes 0. With
// content height -150 the lowest offset is -50, so y = 10 first becomes -50 and then 0, which
// keeps a short list at the top.
engine::Vec2 ListScrollView::clampedOffset(engine::Vec2 offset) const {
    engine::Vec2 min = minContainerOffset();
    engine::Vec2 max = maxContainerOffset();
    // Only the axes the view scrolls along are held: a vertical list's container has no
    // width, and holding x into [view width, 0] would push the rows out of the window.
    if (direction_ != kVertical) offset.x = std::max(std::min(offset.x, max.x), min.x);
    // Lowest offset first, then the top: with the inverted range this keeps y within
    // [0, C − view height], and a list shorter than its window at 0.
    if (direction_ != kHorizontal) offset.y = std::max(std::min(offset.y, min.y), max.y);
    return offset;
}

void ListScrollView::setContentOffset(engine::Vec2 offset, bool animated) {
    if (container_ == nullptr) return;
    if (animated) {
        // This path does not clamp, even when the view does not bounce; relocateContainer passes a
        // target that is already in range.
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    // A move still running would overwrite the new position on its next tick.
    stopAnimatedScroll();
    if (!bounceable_) offset = clampedOffset(offset);
    container_->setPosition(offset);
    notify();
}

void ListScrollView::setContentOffsetInDuration(engine::Vec2 offset, double seconds) {
    if (container_ == nullptr) return;
    stopAnimatedScroll();
    auto move = engine::Seq(engine::MoveTo(seconds, offset), engine::CallFunc([this] {
                                // The move's last tick: the listener hears the final place too.
                                unschedule(kAnimatedScrollKey);
                                animating_ = false;
                                notify();
                            }));
    move->setTag(kAnimatedScrollTag);
    container_->runAction(std::move(move));
    animating_ = true;
    // The action moves the container without going through setContentOffset, so this callback is
    // what tells the listener about the steps in between.
    schedule(kAnimatedScrollKey, [this](float) { notify(); });
}

void ListScrollView::stopAnimatedScroll() {
    if (!animating_) return;
    if (container_ != nullptr) container_->stopActionByTag(kAnimatedScrollTag);
    unschedule(kAnimatedScrollKey);
    animating_ = false;
}

void ListScrollView::relocateContainer(bool animated) {
    engine::Vec2 old = getContentOffset();
    engine::Vec2 target = clampedOffset(old);
    // A list already in range is left alone, so no animation starts and the listener hears
    // nothing.
    if (target.x != old.x || target.y != old.y) setContentOffset(target, animated);
}

void ListScrollView::notify() {
    if (listener_ != nullptr) listener_->scrollViewDidScroll(this);
}

// --- zoom -------------------------------------------------------------------------------

void ListScrollView::setZoomScale(float s) {
    if (container_ == nullptr) return;
    s = std::max(minScale_, std::min(s, maxScale_));
    if (container_->scaleX() == s && container_->scaleY() == s) return;
    container_->setScale(s);
    // The scale multiplies the content size, so the limits shift with it. The offset itself is not
    // clamped again here.
    updateInset();
    if (listener_ != nullptr) listener_->scrollViewDidZoom(this);
}

float ListScrollView::getZoomScale() const {
    return container_ != nullptr ? container_->scaleX() : 1.0f;
}

// --- the drag ---------------------------------------------------------------------------

float ListScrollView::DragThresholdPoints() {
    // The reverse of the conversion in onTouchMoved: at 160 dots per inch and a display scale of
    // 2, one inch is 80 points.
    return kDragThresholdInches * engine::screenDpi() / engine::displayScale();
}

engine::Vec2 ListScrollView::viewSpacePoint(engine::Vec2 viewLocation) const {
    // Touches count y from the top and nodes from the bottom, hence the flip before the
    // conversion.
    engine::Vec2 design{viewLocation.x, engine::kDesignHeight - viewLocation.y};
    return convertToNodeSpace(design);
}

bool ListScrollView::containsViewPoint(engine::Vec2 viewLocation) const {
    engine::Vec2 p = viewSpacePoint(viewLocation);
    return p.x >= 0 && p.y >= 0 && p.x <= viewSize_.width && p.y <= viewSize_.height;
}

// The pointer goes into the touches_ vector, so it must not be kept across a push or an erase.
ListScrollView::TrackedTouch* ListScrollView::findTouch(int id) {
    for (TrackedTouch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void ListScrollView::untrack(int id) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [id](const TrackedTouch& t) { return t.id == id; }),
                   touches_.end());
}

void ListScrollView::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || container_ == nullptr) return;
    // Once a drag has moved the list, a second finger is refused, so a drag cannot turn into a
    // pinch halfway.
    if (touches_.size() >= kMaxTouches || touchMoved_ || !containsViewPoint(touch.location)) return;
    if (findTouch(touch.id) != nullptr) return;
    touches_.push_back({touch.id, viewSpacePoint(touch.location)});
    if (touches_.size() == 1) {
        // A finger on the list holds it where it is, even in the middle of a bounce.
        stopAnimatedScroll();
        touchPoint_ = touches_[0].point;
        touchMoved_ = false;
        // Also ends a glide: deaccelerateScrolling stops itself on its next tick when it sees this
        // flag.
        dragging_ = true;
        // Clears the speed of an earlier drag, so a glide still scheduled after a short tap has
        // nothing left to add.
        scrollDistance_ = {0, 0};
        touchLength_ = 0;
    } else {
        engine::Vec2 a = touches_[0].point, b = touches_[1].point;
        touchPoint_ = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // Sends further moves to the zoom branch. The flag stays off when one finger lifts, so the
        // finger that remains does not scroll the list.
        dragging_ = false;
        touchLength_ = Length({a.x - b.x, a.y - b.y});
        pinchStartScale_ = getZoomScale();
    }
}

void ListScrollView::onTouchMoved(const engine::Touch& touch) {
    if (!isVisible()) return;
    TrackedTouch* tracked = findTouch(touch.id);
    if (tracked == nullptr) return;
    engine::Vec2 newPoint = viewSpacePoint(touch.location);
    tracked->point = newPoint;

    if (touches_.size() == 1 && dragging_) {
        engine::Vec2 delta{newPoint.x - touchPoint_.x, newPoint.y - touchPoint_.y};
        // Only travel along the scroll axis counts: a sideways slip on a vertical list never
        // starts a drag.
        float length = direction_ == kVertical     ? std::fabs(delta.y)
                       : direction_ == kHorizontal ? std::fabs(delta.x)
                                                   : Length(delta);
        if (!touchMoved_) {
            // Measured in inches, so a drag takes the same finger travel whatever the screen's
            // density or scale.
            float inches = length * engine::displayScale() / engine::screenDpi();
            if (inches < kDragThresholdInches) return;
            // The threshold is not a step of the drag: the list starts from where it is.
            delta = {0, 0};
        }
        // Updated even while the finger is outside the window, so the list does not jump by the
        // missed distance when it comes back.
        touchPoint_ = newPoint;
        touchMoved_ = true;
        if (containsViewPoint(touch.location)) {
            if (direction_ == kVertical) delta.x = 0;
            if (direction_ == kHorizontal) delta.y = 0;
            // The last step inside the window becomes the speed of the glide, in points per tick.
            scrollDistance_ = delta;
            engine::Vec2 at = getContentOffset();
            setContentOffset({at.x + delta.x, at.y + delta.y});
        }
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        engine::Vec2 a = touches_[0].point, b = touches_[1].point;
        // Fingers that began 100 apart at scale 1 and are now 150 apart ask for 1.5, which
        // setZoomScale then holds within its limits. The test for a positive starting length above
        // keeps this from dividing by zero.
        setZoomScale(pinchStartScale_ * Length({a.x - b.x, a.y - b.y}) / touchLength_);
    }
}

void ListScrollView::onTouchEnded(const engine::Touch& touch) {
    if (!isVisible()) return;
    if (findTouch(touch.id) != nullptr) {
        // Comes before untrack, because it needs the count with this finger still in it. The
        // glide's first step runs later from the scheduler, when dragging_ is already false;
        // otherwise it would stop at once.
        if (touches_.size() == 1 && touchMoved_) startDeceleration();
        untrack(touch.id);
    }
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

// Clears the same state as a normal end but starts no glide.
void ListScrollView::onTouchCancelled(const engine::Touch& touch) {
    if (!isVisible()) return;
    untrack(touch.id);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

void ListScrollView::onScrollWheel(const engine::ScrollWheel& wheel) {
    // Fingers on the list take precedence, so the wheel cannot move it under a drag.
    if (!isVisible() || container_ == nullptr || !touches_.empty()) return;
    if (!containsViewPoint(wheel.location)) return;
    // A notch away from the player shows earlier rows, which sit higher: the container
    // goes down. A notch to the right shows what lies to the right: it goes left.
    scrollBy({-wheel.steps.x * kWheelPointsPerStep, -wheel.steps.y * kWheelPointsPerStep});
}

void ListScrollView::onKey(engine::Key key) {
    // A list whose touches are off ignores keys as well, for instance while ListScreen has a
    // question open.
    if (!isVisible() || !isTouchEnabled() || container_ == nullptr || !touches_.empty()) return;
    // One page is the window's full length along the scroll axis.
    const float page = direction_ == kHorizontal ? viewSize_.width : viewSize_.height;
    switch (key) {
        case engine::Key::Up:
            scrollBy({0, -kWheelPointsPerStep});
            break;
        case engine::Key::Down:
            scrollBy({0, kWheelPointsPerStep});
            break;
        case engine::Key::Left:
            scrollBy({kWheelPointsPerStep, 0});
            break;
        case engine::Key::Right:
            scrollBy({-kWheelPointsPerStep, 0});
            break;
        case engine::Key::PageUp:
            direction_ == kHorizontal ? scrollBy({page, 0}) : scrollBy({0, -page});
            break;
        case engine::Key::PageDown:
            direction_ == kHorizontal ? scrollBy({-page, 0}) : scrollBy({0, page});
            break;
        default:
            break;
    }
}

// Wheel and keys stay within range even when the view bounces, and the part of a step across the
// scroll axis is dropped. With a lowest offset of 800, a page of 200 from 700 ends at 800.
void ListScrollView::scrollBy(engine::Vec2 by) {
    engine::Vec2 at = getContentOffset();
    engine::Vec2 to = at;
    if (direction_ != kHorizontal) to.y += by.y;
    if (direction_ != kVertical) to.x += by.x;
    to = clampedOffset(to);
    if (to.x == at.x && to.y == at.y) return;
    // A glide left running would add its own steps to the new place.
    stopDeceleration();
    setContentOffset(to);
}

// --- the glide after a release ------------------------------------------------------------

void ListScrollView::startDeceleration() {
    decelerating_ = true;
    schedule(kDecelerationKey, [this](float) { deaccelerateScrolling(); });
}

void ListScrollView::stopDeceleration() {
    if (!decelerating_) return;
    unschedule(kDecelerationKey);
    decelerating_ = false;
}

// Runs once per scheduler tick after a release: moves by scrollDistance_, shrinks it, then decides
// whether the glide is over.
void ListScrollView::deaccelerateScrolling() {
    if (dragging_) {
        stopDeceleration();
        return;
    }
    engine::Vec2 at = getContentOffset();
    engine::Vec2 next{at.x + scrollDistance_.x, at.y + scrollDistance_.y};
    setContentOffset(next);
    next = getContentOffset();  // held inside the offsets when the view does not bounce
    // Shrunk after the move, so the first glide step is as long as the last drag step.
    scrollDistance_ = {scrollDistance_.x * kDeceleration, scrollDistance_.y * kDeceleration};

    // A bouncing view may glide past its ends as far as the insets; any other view ends at the
    // plain limits.
    engine::Vec2 maxBound = bounceable_ ? maxInset_ : maxContainerOffset();
    engine::Vec2 minBound = bounceable_ ? minInset_ : minContainerOffset();
    bool slow =
        std::fabs(scrollDistance_.x) <= kStopSpeed && std::fabs(scrollDistance_.y) <= kStopSpeed;
    // With a list's inverted vertical range every place is "above the top" or "below the
    // bottom", so a list stops here after one step and settles at once.
    bool outside =
        next.y > maxBound.y || next.y < minBound.y || next.x > maxBound.x || next.x < minBound.x;
    bool onBound = next.x == maxBound.x || next.x == minBound.x || next.y == maxBound.y ||
                   next.y == minBound.y;
    if (slow || outside || onBound) {
        // The glide stops before the slide back begins: one more glide step would call
        // setContentOffset, which cancels the animated move.
        stopDeceleration();
        relocateContainer(true);
    }
}
