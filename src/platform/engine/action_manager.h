#pragma once

#include <memory>
#include <vector>

#include "platform/engine/action.h"

namespace engine {

// Runs every action of every node, in the order they were started. Entries of removed nodes
// are only marked dead during a step and swept after it, so an action's callback may stop
// other actions or remove nodes.
class ActionManager {
public:
    Action* add(Node* target, std::unique_ptr<Action> action);
    // An action that belongs to `owner` (it pauses, stops and dies with it) but drives
    // `driven`, which may be a plain placement.
    Action* add(Node* owner, ActionTarget driven, std::unique_ptr<Action> action);
    void removeAll(Node* target);
    void remove(Action* action);
    void removeByTag(Node* target, int tag);
    Action* byTag(const Node* target, int tag) const;
    size_t countFor(const Node* target) const;
    size_t size() const;

    void step(double dt);
    void clear();

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
        bool alive;
    };
    void kill(Entry& e) {
        e.alive = false;
        any_dead_ = true;
    }
    void sweep();
    std::vector<Entry> entries_;
    bool stepping_ = false;
    // Whether an entry was marked dead since the last sweep, so a sweep of none is free.
    bool any_dead_ = false;
    std::vector<std::unique_ptr<Action>> spare_;
};

}  // namespace engine
