#pragma once

#include <memory>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/touch.h"

class ListScrollView;

// Told about every change of a list's content offset: each drag step, each tick of an
// animated move, and each wheel turn.
class ListScrollViewListener {
public:
    virtual ~ListScrollViewListener() = default;
    virtual void scrollViewDidScroll(ListScrollView* view) = 0;
    virtual void scrollViewDidZoom(ListScrollView*) {}
};

// The clipped viewport every list of the game scrolls in: the player drags a container of
// rows behind a window of fixed size, and the container bounces back into place on release.
//
// The lists lay their rows out downward from the view's top, so they give the container a
// negative content height (0, −C) with C the total height of the rows; the vertical bounds
// are computed for that case: the container's y runs from 0 (first rows visible) to
// C − view height (last rows visible), and a list whose rows all fit snaps back to 0.
//
// Building a list:
//
//     auto container = std::make_unique<engine::Node>();
//     ... add rows at y = H − 84 − 108 × i (ScrollViewManager) ...
//     container->setContentSize({0, -108.0f * rows});
//     auto view = ListScrollView::create({340, H - 84}, std::move(container));
//     view->setContentSize({0, -108.0f * rows});
//     view->setAnchorPoint({0, 0});
//     view->setPosition({W / 2 - 61, 10});
//     view->setDirection(ListScrollView::kVertical);
//     view->setContentOffset({0, 0});
//     layer->addChild(std::move(view));
//
// and find the row under a touch with Common::ScrollXY(point, view, 108).
//
// The view is a layer with touch enabled from creation and a touch priority below the
// scenes', so it hears a touch first; it never swallows one, so the scene still sees every
// touch and tells taps from drags itself (isTouchMoved() while the finger is down; it is
// cleared by the release before the scene hears it, so at touch-ended the scenes use
// CommonInterface::isScroll). Its own
// content size is the view size (Common::ScrollXY reads it); setContentSize and
// getContentSize speak of the container, as every list's code expects.
//
// A drag starts only after the touch has travelled 7/160 inch on the glass (from the screen
// DPI and the display scale), so a shaky tap does not move the list. After release a list
// does not glide: the deceleration stops after its first step (the inverted bounds put any
// position outside them) and the container is brought back into range in 0.15 s. The mouse
// wheel moves the list by a third of a row per notch, held inside the range. Only the axes
// the view scrolls along are ever held in range: a vertical list's container has no width.
class ListScrollView : public engine::Layer {
public:
    enum Direction { kHorizontal = 0, kVertical = 1, kBoth = 2 };

    static constexpr float kDragThresholdInches = 7.0f / 160.0f;
    static constexpr float kDeceleration = 0.95f;  // the scroll distance kept per tick
    static constexpr float kStopSpeed = 1.0f;      // points per tick below which a glide ends
    static constexpr double kBounceSeconds = 0.15;
    static constexpr float kInsetShare = 0.2f;  // how far past an end a glide may run
    static constexpr float kWheelPointsPerStep = 36.0f;
    static constexpr int kTouchPriority = -128;

    // Without a container an empty node is made. Touch is enabled at creation.
    static std::unique_ptr<ListScrollView> create(
        engine::Size viewSize, std::unique_ptr<engine::Node> container = nullptr);

    ListScrollView(engine::Size viewSize, std::unique_ptr<engine::Node> container);
    ~ListScrollView() override;

    // --- container and sizes --------------------------------------------------------------
    // Removes every current child first, then adds `container` at (0, 0) with anchor (0, 0).
    // Returns the new container's handle.
    engine::Node* setContainer(std::unique_ptr<engine::Node> container);
    engine::Node* getContainer() const { return container_; }
    // The container's content size; recomputes the insets.
    void setContentSize(engine::Size size) override;
    engine::Size getContentSize() const;
    // The visible window; also this layer's own content size.
    void setViewSize(engine::Size size);
    engine::Size getViewSize() const { return viewSize_; }

    void setDirection(int direction) { direction_ = direction; }
    int getDirection() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    // Off: rows outside the window are drawn too.
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }

    // --- offset ---------------------------------------------------------------------------
    // The container's position.
    engine::Vec2 getContentOffset() const;
    // Animated: the container moves there in 0.15 s, the listener told every tick. Otherwise
    // it jumps there (held inside the offsets when the view does not bounce).
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, double seconds);
    // (0, 0) and (view width − content width × scale x, the vertical bound of the list's
    // direction): for a list of height −C the minimum's y is C − view height.
    engine::Vec2 maxContainerOffset() const;
    engine::Vec2 minContainerOffset() const;
    // The offsets widened by a fifth of the view size: how far a glide may run past an end.
    engine::Vec2 maxInset() const { return maxInset_; }
    engine::Vec2 minInset() const { return minInset_; }
    // Brings the container back inside the offsets, animated when asked; nothing happens
    // when it is inside already.
    void relocateContainer(bool animated);
    // True while an animated move is still under way.
    bool isAnimating() const { return animating_; }

    // --- zoom: two fingers scale the container within the limits (both 1 by default) ------
    void setMinScale(float s) { minScale_ = s; }
    void setMaxScale(float s) { maxScale_ = s; }
    float minScale() const { return minScale_; }
    float maxScale() const { return maxScale_; }
    void setZoomScale(float s);
    float getZoomScale() const;

    // --- the drag -------------------------------------------------------------------------
    bool isDragging() const { return dragging_; }
    // Set once the drag threshold was passed during the current touch.
    bool isTouchMoved() const { return touchMoved_; }
    // The last drag step along the direction, in points; a glide starts with it.
    engine::Vec2 scrollDistance() const { return scrollDistance_; }
    bool isDecelerating() const { return decelerating_; }
    // The threshold in design points for the current DPI and display scale.
    static float DragThresholdPoints();

    void setListener(ListScrollViewListener* listener) { listener_ = listener; }
    ListScrollViewListener* listener() const { return listener_; }

    // --- input ----------------------------------------------------------------------------
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onScrollWheel(const engine::ScrollWheel& wheel) override;
    // The arrow keys move a shown list as far as a wheel notch, Page Up and Page Down by its
    // view's height; like the wheel they wait while a finger is down, and need touch on.
    void onKey(engine::Key key) override;

    // One tick of the glide after a release; scheduled by the release, public for tests.
    void deaccelerateScrolling();

    // Drawn through a clipping rectangle while clipping is on.
    Kind kind() const override { return clipping_ ? Kind::Clip : Kind::Plain; }

private:
    struct TrackedTouch {
        int id;
        engine::Vec2 point;  // in this view's space
    };

    void updateInset();
    bool containsViewPoint(engine::Vec2 viewLocation) const;  // a touch's view location
    engine::Vec2 viewSpacePoint(engine::Vec2 viewLocation) const;
    TrackedTouch* findTouch(int id);
    void untrack(int id);
    void startDeceleration();
    void stopDeceleration();
    void stopAnimatedScroll();
    void notify();
    engine::Vec2 clampedOffset(engine::Vec2 offset) const;
    // Moves the container by `by` points, held inside the range, as the wheel and keys do.
    void scrollBy(engine::Vec2 by);

    engine::Node* container_ = nullptr;
    engine::Size viewSize_{};
    int direction_ = kBoth;
    bool bounceable_ = true;
    bool clipping_ = true;
    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;

    std::vector<TrackedTouch> touches_;  // at most two
    engine::Vec2 touchPoint_{};
    bool dragging_ = false;
    bool touchMoved_ = false;
    engine::Vec2 scrollDistance_{};
    float touchLength_ = 0;  // distance between two fingers when the pinch began
    float pinchStartScale_ = 1.0f;

    engine::Vec2 maxInset_{};
    engine::Vec2 minInset_{};
    bool decelerating_ = false;
    bool animating_ = false;
    ListScrollViewListener* listener_ = nullptr;
};
