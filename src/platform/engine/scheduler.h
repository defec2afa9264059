#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame callbacks run in the order they were scheduled. Callbacks added during a tick
// first run in the next one; removal during a tick takes effect at once.
class Scheduler {
public:
    using Function = std::function<void(float)>;

    void schedule(Node* owner, const std::string& key, Function fn, float interval);
    void unschedule(Node* owner, const std::string& key);
    void unscheduleAll(Node* owner);
    bool isScheduled(const Node* owner, const std::string& key) const;

    void step(float dt);
    void clear();
    size_t size() const;

private:
    struct Entry {
        Node* owner;
        std::string key;
        std::shared_ptr<Function> fn;  // shared: a callback may reschedule itself mid-call
        float interval;
        float accumulated;
        bool alive;
    };
    void sweep();
    std::vector<Entry> entries_;
    bool stepping_ = false;
};

}  // namespace engine
