// Actions that happen at one moment: when a sequence reaches them.
#include "platform/engine/actions.h"
#include "platform/engine/node.h"
#include "platform/engine/placement.h"

namespace engine {
namespace {

class CallFuncAction : public InstantAction {
public:
    explicit CallFuncAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override {
        // An empty function is accepted and does nothing.
        if (fn_) fn_();
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<CallFuncAction>(fn_); }

private:
    std::function<void()> fn_;
};

// On a plain placement this does nothing, as only the node's visibility is set.
class VisibilityAction : public InstantAction {
public:
    explicit VisibilityAction(bool visible) : visible_(visible) {}
    void execute() override {
        if (target_.node) target_.node->setVisible(visible_);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<VisibilityAction>(visible_);
    }

private:
    bool visible_;
};

class RemoveSelfAction : public InstantAction {
public:
    void execute() override {
        // This can run inside ActionManager::step(). Entries removed during a step are only marked
        // dead and swept after it, so an action whose entry is removed by this call is not
        // destroyed while it is still running.
        if (target_.node) target_.node->removeFromParent();
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<RemoveSelfAction>(); }
};

// Unlike the visibility and removal actions, this one also works on a plain placement. Without a
// node the placement is written unchecked, so the target must carry one.
class PlaceAction : public InstantAction {
public:
    explicit PlaceAction(Vec2 p) : p_(p) {}
    void execute() override {
        if (target_.node)
            target_.node->setPosition(p_);
        else
            target_.placement->position = p_;
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<PlaceAction>(p_); }

private:
    Vec2 p_;
};

}  // namespace

ActionPtr CallFunc(std::function<void()> fn) {
    // The function is moved in here, but clone() copies it, so what it captures by reference is
    // shared between the copies.
    return std::make_unique<CallFuncAction>(std::move(fn));
}
ActionPtr Show() {
    return std::make_unique<VisibilityAction>(true);
}
ActionPtr Hide() {
    return std::make_unique<VisibilityAction>(false);
}
ActionPtr RemoveSelf() {
    return std::make_unique<RemoveSelfAction>();
}
ActionPtr Place(Vec2 p) {
    return std::make_unique<PlaceAction>(p);
}

}  // namespace engine
