#include "platform/engine/action_manager.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/node.h"

namespace engine {

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    return add(target, ActionTarget(target), std::move(action));
}

Action* ActionManager::add(Node* owner, ActionTarget driven, std::unique_ptr<Action> action) {
    Action* handle = action.get();
    action->start(driven);
    entries_.push_back({owner, std::move(action), true});
    return handle;
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) kill(e);
    if (!stepping_) sweep();
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action) kill(e);
    if (!stepping_) sweep();
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (auto& e : entries_) {
        if (e.alive && e.target == target && e.action->tag() == tag) {
            kill(e);
            break;
        }
    }
    if (!stepping_) sweep();
}

Action* ActionManager::byTag(const Node* target, int tag) const {
    for (const auto& e : entries_)
        if (e.alive && e.target == target && e.action->tag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::countFor(const Node* target) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return e.alive && e.target == target;
    }));
}

size_t ActionManager::size() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void ActionManager::step(double dt) {
    stepping_ = true;
    // Actions started during this step wait for the next tick.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || entries_[i].target->isPaused()) continue;
        // The entry may move if a callback starts new actions; keep the action by pointer.
        Action* action = entries_[i].action.get();
        action->advance(dt);
        if (action->isDone() && entries_[i].alive) {
            kill(entries_[i]);
            action->stop();
        }
    }
    stepping_ = false;
    sweep();
}

void ActionManager::sweep() {
    // Most ticks end no action: then nothing moves and nothing is allocated.
    if (!any_dead_) return;
    any_dead_ = false;
    // Destroying an action can destroy its callbacks' captures, which may start or stop
    // actions again; move the dead ones out before they die. The living keep their order.
    // The list of the dead reuses the last sweep's room; a sweep started from a dying
    // action's callback finds it empty and makes its own.
    std::vector<std::unique_ptr<Action>> dead = std::move(spare_);
    spare_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive) {
            dead.push_back(std::move(entries_[i].action));
            continue;
        }
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    dead.clear();
    spare_ = std::move(dead);
}

void ActionManager::clear() {
    std::vector<Entry> old;
    old.swap(entries_);
    any_dead_ = false;
}

}  // namespace engine
