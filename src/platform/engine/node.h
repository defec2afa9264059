#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

class Action;
struct Placement;

// A scene-graph node. A parent owns its children; game code keeps plain pointers as handles.
// Removing a node detaches it at once, stops its actions and callbacks (and those of its
// subtree) and destroys it at the end of the current tick, so a callback may remove its own
// node or the whole scene and still return safely.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The cell NodeHandle shares: it holds this node until the node is destroyed, then null.
    const std::shared_ptr<Node*>& lifeCell();

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- geometry --------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    void setAnchorPoint(float x, float y) { anchor_ = {x, y}; }

    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }  // meaningful when uniform
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    float rotation() const { return rotation_; }  // degrees, positive turns clockwise
    void setRotation(float degrees) { rotation_ = degrees; }

    // Maps this node's space (origin at its lower-left content corner) into its parent's.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Rect boundingBox() const;  // in the parent's space
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- appearance ------------------------------------------------------------------------
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // --- tree ------------------------------------------------------------------------------
    int zOrder() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }

    // Takes ownership and returns the handle; a null child (a sprite whose picture is
    // missing) is refused and returns null, so callers can chain without checking first.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {
        T* handle = child.get();
        attach(std::unique_ptr<Node>(std::move(child)), z, tag);
        return handle;
    }
    void reorderChild(Node* child, int z);
    Node* childByTag(int tag) const;

    // Detaches now, destroys at the end of the tick.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    bool isDetached() const { return detached_; }
    // Stops the actions and callbacks of this node and its whole subtree and marks it
    // detached; removal does this, and so does the director for a replaced scene.
    void cleanup();

    // --- actions and callbacks -------------------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    // Runs an action that pauses, stops and ends with this node but moves `placement`, a
    // plain value the game keeps (and copies onto its pictures itself).
    Action* runActionOn(Placement& placement, std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // A per-frame callback (interval 0) or one every `interval` seconds.
    using TickFunction = std::function<void(float dt)>;
    void schedule(const std::string& key, TickFunction fn, float interval = 0);
    void unschedule(const std::string& key);
    void unscheduleAll();

    // A paused node's actions and callbacks do not advance; children are not affected.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- drawing hooks for backends -------------------------------------------------------
    enum class Kind { Plain, Sprite, Label, Clip };
    virtual Kind kind() const { return Kind::Plain; }

protected:
    Vec2 position_{};
    Vec2 anchor_{};
    Size contentSize_{};

private:
    std::shared_ptr<Node*> lifeCell_;  // made on the first lifeCell() call
    void attach(std::unique_ptr<Node> child, int z, int tag);
    std::unique_ptr<Node> detach(Node* child);

    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3 color_ = kWhite;
    bool visible_ = true;
    bool paused_ = false;
    bool detached_ = false;
    int z_ = 0;
    int tag_ = -1;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine
