/*
 * Advances the game one tick at a time, taking queued input, actions, scheduled callbacks and node
 * destruction in a fixed order. The queue calls only append to a list, so no handler runs until
 * tick() drains it. Nodes removed while a tick runs are parked in the graveyard, which keeps plain
 * pointers held by running handlers valid until the stepping is over. inTick_ decides whether a
 * removed node is parked or dies at once.
 */
#include "platform/engine/director.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/services.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes torn down during exit still reach it.
    static Director* director = new Director();
    return *director;
}

// With a scene already running this goes through replaceScene, so the old one is cleaned up rather
// than destroyed on the spot.
void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (scene_) {
        replaceScene(std::move(scene));
        return;
    }
    scene_ = std::move(scene);
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (scene_) {
        std::unique_ptr<Scene> old = std::move(scene_);
        old->cleanup();  // its actions and ticks stop now; the tree dies whole at tick end
        // Parked even outside a tick, unlike in destroyLater; the old scene then lives until the
        // next tick ends or reset() runs.
        graveyard_.push_back(std::move(old));
    }
    scene_ = std::move(scene);
}

void Director::queueTouch(TouchPhase phase, Vec2 viewLocation, int id) {
    Touch t;
    t.id = id;
    t.location = viewLocation;
    // The id is clamped only to pick one of the eight remembered positions: id 9 uses slot 7,
    // while the touch itself still carries 9.
    size_t slot = size_t(std::clamp(id, 0, 7));
    // A new touch has no earlier position, so it starts with zero movement. Began at (100, 50) and
    // then Moved at (110, 50) gives the move a previous location of (100, 50).
    t.previousLocation = phase == TouchPhase::Began ? viewLocation : lastTouch_[slot];
    lastTouch_[slot] = viewLocation;
    input_.push_back({InputKind::Touch, phase, t, {}});
}

void Director::queueBackKey() {
    // The phase is filler here: dispatch looks at it only for touches.
    input_.push_back({InputKind::BackKey, TouchPhase::Began, {}, {}});
}

void Director::queueScrollWheel(Vec2 viewLocation, Vec2 steps) {
    input_.push_back({InputKind::Wheel, TouchPhase::Moved, {}, {viewLocation, steps}});
}

void Director::queueKey(Key key) {
    QueuedInput input{InputKind::Key, TouchPhase::Began, {}, {}};
    input.key = key;
    input_.push_back(input);
}

namespace {

// The keyboard's own finger, so a press never ends a touch the mouse is holding down.
constexpr int kKeyboardTouchId = 7;

// Climbs from the node to the root, so one hidden or detached ancestor is enough to fail. A node
// in another tree, or a null root, runs out of parents and fails too.
bool shownIn(const Node* node, const Node* root) {
    for (; node != nullptr; node = node->parent()) {
        if (!node->isVisible() || node->isDetached()) return false;
        if (node == root) return true;
    }
    return false;
}

}  // namespace

bool Director::queuePress(const Node* button) {
    if (button == nullptr || !shownIn(button, scene_.get())) return false;
    const Rect box = button->boundingBox();
    const Vec2 middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // boundingBox() is in the parent's space, so the parent does the conversion, not the button.
    const Vec2 world = button->parent() ? button->parent()->convertToWorldSpace(middle) : middle;
    // View y counts down from the top while world y counts up: a middle at world y 40 becomes view
    // y 280.
    const Vec2 view{world.x, kDesignHeight - world.y};
    queueTouch(TouchPhase::Began, view, kKeyboardTouchId);
    queueTouch(TouchPhase::Ended, view, kKeyboardTouchId);
    return true;
}

// Returning early lets the by-value parameter destroy the node; inside a tick, ownership moves to
// the graveyard instead.
void Director::destroyLater(std::unique_ptr<Node> node) {
    if (!inTick_) return;  // outside a tick nothing can still be using it
    graveyard_.push_back(std::move(node));
}

// Lists a parent before its children and siblings in z order; this becomes the hearing order among
// layers of equal priority.
void Director::collectLayers(Node* node, std::vector<Layer*>& out) const {
    if (auto* layer = dynamic_cast<Layer*>(node)) out.push_back(layer);
    for (const auto& c : node->children()) collectLayers(c.get(), out);
}

// The layers are listed before the first handler runs, so one added by a handler misses this
// input. One removed by a handler is still in the list, but the graveyard keeps it alive for the
// isDetached() test. No layer consumes an input: the loop goes on to the rest.
void Director::dispatch(const QueuedInput& input) {
    if (!scene_) return;
    std::vector<Layer*> layers;
    collectLayers(scene_.get(), layers);
    std::stable_sort(layers.begin(), layers.end(),
                     [](Layer* a, Layer* b) { return a->touchPriority() < b->touchPriority(); });
    for (Layer* layer : layers) {
        // An earlier handler may have removed this layer or switched its input off.
        if (layer->isDetached()) continue;
        if (input.kind == InputKind::BackKey) {
            if (layer->isBackKeyEnabled()) layer->onBackKey();
            continue;
        }
        if (input.kind == InputKind::Key) {
            layer->onKey(input.key);
            continue;
        }
        if (!layer->isTouchEnabled()) continue;
        if (input.kind == InputKind::Wheel) {
            layer->onScrollWheel(input.wheel);
            continue;
        }
        switch (input.phase) {
            case TouchPhase::Began:
                layer->onTouchBegan(input.touch);
                break;
            case TouchPhase::Moved:
                layer->onTouchMoved(input.touch);
                break;
            case TouchPhase::Ended:
                layer->onTouchEnded(input.touch);
                break;
            case TouchPhase::Cancelled:
                layer->onTouchCancelled(input.touch);
                break;
        }
    }
}

void Director::tick() {
    // Set before the begin hook, so nodes removed there are parked as well; it is cleared before
    // the end hook, where a removed node dies at once.
    inTick_ = true;
    ++ticks_;
    if (onTickBegin_) onTickBegin_();
    WallClock::instance().onTick();
    // The queue is tested again after each dispatch, which is how a press queued by a key handler
    // still runs in this tick.
    while (!input_.empty()) {
        QueuedInput next = input_.front();
        input_.pop_front();
        dispatch(next);
    }
    // Actions step before callbacks, so a callback sees the positions of this tick and not the
    // last.
    actions_.step(kTickSeconds);
    scheduler_.step(float(kTickSeconds));
    destroyDetached();
    inTick_ = false;
    if (onTickEnd_) onTickEnd_();
}

void Director::setTickHooks(std::function<void()> onBegin, std::function<void()> onEnd) {
    onTickBegin_ = std::move(onBegin);
    onTickEnd_ = std::move(onEnd);
}

void Director::destroyDetached() {
    // Destroying a node can detach more (a destructor removing siblings): repeat until empty.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dying;
        // Swapping first means destructors that park more nodes append to graveyard_, not to the
        // vector being cleared.
        dying.swap(graveyard_);
        dying.clear();
    }
}

void Director::reset() {
    bool wasInTick = inTick_;
    // Makes destroyLater park what destructors remove, so that destroyDetached can drain it in its
    // loop.
    inTick_ = true;
    if (scene_) {
        scene_->cleanup();
        graveyard_.push_back(std::move(scene_));
    }
    destroyDetached();
    inTick_ = wasInTick;
    input_.clear();
    // Cleared after the nodes are gone, since their destructors still call into both managers. The
    // tick hooks stay installed.
    actions_.clear();
    scheduler_.clear();
    ended_ = false;
    ticks_ = 0;
}

}  // namespace engine
