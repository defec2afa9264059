/*
 * Keeps callbacks in one list, identified by owner and key, and runs them in list order.
 * Unscheduling only marks an entry dead; sweep erases dead entries at once, or after the loop when
 * a step is running, so indices stay valid while callbacks change the list.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace engine {

void Scheduler::schedule(Node* owner, const std::string& key, Function fn, float interval) {
    for (auto& e : entries_) {
        if (e.alive && e.owner == owner && e.key == key) {
            // The gathered time is kept: with 0.4 s gathered, a change to an interval of 0.5 fires
            // after 0.1 s more.
            e.fn = std::make_shared<Function>(
                std::move(fn));  // rescheduling replaces, keeping its place in the order
            e.interval = interval;
            return;
        }
    }
    entries_.push_back(
        {owner, key, std::make_shared<Function>(std::move(fn)), interval, 0.f, true});
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    for (auto& e : entries_)
        if (e.owner == owner && e.key == key) e.alive = false;
    if (!stepping_) sweep();
}

void Scheduler::unscheduleAll(Node* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.alive = false;
    if (!stepping_) sweep();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.alive && e.owner == owner && e.key == key; });
}

void Scheduler::step(float dt) {
    stepping_ = true;
    // Fixed before the loop so that entries appended by callbacks wait for the next step. Entries
    // are reached by index because an append may reallocate the vector.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The alive test must come first: a dead entry's owner may already be destroyed.
        if (!entries_[i].alive || entries_[i].owner->isPaused()) continue;
        float elapsed = dt;
        if (entries_[i].interval > 0) {
            entries_[i].accumulated += dt;
            // The small tolerance keeps float rounding from delaying a callback by a whole tick.
            if (entries_[i].accumulated + 1e-6f < entries_[i].interval) continue;
            // The callback gets the real time passed, and the excess is not carried over: interval
            // 0.5 with ticks of 0.4 fires once on the second tick with 0.8, then starts from 0.
            elapsed = entries_[i].accumulated;
            entries_[i].accumulated = 0;
        }
        // Held by a second reference: the callback may reschedule or unschedule itself.
        std::shared_ptr<Function> fn = entries_[i].fn;
        (*fn)(elapsed);
    }
    stepping_ = false;
    sweep();
}

void Scheduler::sweep() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
        entries_.end());
}

void Scheduler::clear() {
    std::vector<Entry> old;
    // The list is already empty when the old functions are destroyed, so a captured object that
    // unschedules in its destructor does not disturb it.
    old.swap(entries_);
}

size_t Scheduler::size() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

}  // namespace engine
