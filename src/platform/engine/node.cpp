/*
 * Keeps the tree's links and transforms, and passes actions and callbacks on to the director's
 * managers with the node itself as their owner. Removal runs in three steps: detach() unlinks the
 * child, cleanup() silences its whole subtree, and destroyLater() takes ownership. A node that has
 * been cleaned up refuses new actions and callbacks, so code still holding its pointer cannot
 * revive it.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/engine/action.h"
#include "platform/engine/director.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Cleared first, so a handle read during the rest of the teardown already sees null.
    if (lifeCell_) *lifeCell_ = nullptr;
    // A node destroyed without removal (a tree torn down with its scene) still must not leave
    // actions or callbacks pointing at it.
    Director::instance().actions().removeAll(this);
    Director::instance().scheduler().unscheduleAll(this);
}

// The cell is shared with its handles, so it outlives the node and they can still read the null.
const std::shared_ptr<Node*>& Node::lifeCell() {
    if (!lifeCell_) lifeCell_ = std::make_shared<Node*>(this);
    return lifeCell_;
}

Affine Node::nodeToParentTransform() const {
    // Negated because y points up: at rotation 90 the sine is -1, so a is 0 and b is -1, and the x
    // axis turns to point down.
    double radians = -double(rotation_) * std::numbers::pi / 180.0;  // clockwise on screen
    float cosR = float(std::cos(radians));
    float sinR = float(std::sin(radians));
    Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // position · rotation · scale · (−anchor)
    Affine t;
    t.a = cosR * scaleX_;
    t.b = sinR * scaleX_;
    t.c = -sinR * scaleY_;
    t.d = cosR * scaleY_;
    // Places the anchor, not the corner, on position_. For a 100 by 40 node at (200, 100), anchor
    // (0.5, 0.5) and scale 2, the anchor is (50, 20) and the translation (100, 60); the anchor
    // then lands on 100 + 100 and 40 + 60.
    t.tx = position_.x - (t.a * anchorPx.x + t.c * anchorPx.y);
    t.ty = position_.y - (t.b * anchorPx.x + t.d * anchorPx.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each parent multiplies from the left, so the node's own transform applies first and the
    // root's last. Nothing is cached: every call walks the whole chain.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return transformRect(nodeToParentTransform(), {{0, 0}, contentSize_});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

void Node::attach(std::unique_ptr<Node> child, int z, int tag) {
    if (!child) return;
    assert(child->parent_ == nullptr && "a node has one parent");
    child->parent_ = this;
    child->z_ = z;
    // -1 means keep the present tag, which lets reorderChild re-attach a child without losing it.
    if (tag != -1) child->tag_ = tag;
    child->detached_ = false;
    // Equal z keep insertion order: insert after every child with z <= the new one.
    auto at =
        std::upper_bound(children_.begin(), children_.end(), z,
                         [](int value, const std::unique_ptr<Node>& n) { return value < n->z_; });
    children_.insert(at, std::move(child));
}

// Finds direct children only and returns null for others. It leaves detached_ alone: a bare detach
// is not a removal.
std::unique_ptr<Node> Node::detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// No cleanup() in between, so running actions and callbacks carry on. The child lands behind
// siblings of the same z, even when its z is unchanged.
void Node::reorderChild(Node* child, int z) {
    std::unique_ptr<Node> owned = detach(child);
    if (owned) attach(std::move(owned), z, -1);
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Descendants are marked too, which is how dispatch skips a layer deep inside a removed subtree.
void Node::cleanup() {
    detached_ = true;
    Director::instance().actions().removeAll(this);
    Director::instance().scheduler().unscheduleAll(this);
    for (auto& c : children_) c->cleanup();
}

// Detaching clears parent_, so a second call on a node waiting to be destroyed does nothing.
void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    std::unique_ptr<Node> owned = detach(child);
    if (!owned) return;
    owned->cleanup();
    Director::instance().destroyLater(std::move(owned));
}

void Node::removeChildByTag(int tag) {
    if (Node* c = childByTag(tag)) removeChild(c);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

// A refused action is destroyed with the parameter, so callers must be ready for a null handle.
Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action || detached_) return nullptr;
    return Director::instance().actions().add(this, std::move(action));
}

// This node owns the action, but the action works on the placement's address, so the placement
// must stay in place while it runs.
Action* Node::runActionOn(Placement& placement, std::unique_ptr<Action> action) {
    if (!action || detached_) return nullptr;
    return Director::instance().actions().add(this, ActionTarget(&placement), std::move(action));
}

void Node::stopAllActions() {
    Director::instance().actions().removeAll(this);
}
void Node::stopAction(Action* action) {
    Director::instance().actions().remove(action);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actions().removeByTag(this, tag);
}
Action* Node::actionByTag(int tag) const {
    return Director::instance().actions().byTag(this, tag);
}
size_t Node::runningActionCount() const {
    return Director::instance().actions().countFor(this);
}

void Node::schedule(const std::string& key, TickFunction fn, float interval) {
    // The callback is dropped silently; the caller gets no sign of it.
    if (detached_) return;
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval);
}
void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}
void Node::unscheduleAll() {
    Director::instance().scheduler().unscheduleAll(this);
}

// Only flips a flag; nothing leaves the managers, so resume() has nothing to register again.
void Node::pause() {
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

}  // namespace engine
