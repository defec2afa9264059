#pragma once

#include <memory>

#include "platform/engine/node.h"

namespace engine {

// A weak handle on a node someone else owns. Scenes and managers keep these instead of raw
// pointers: replacing a scene destroys every node in it while process-wide managers live on,
// and a handle then reads empty instead of dangling. A handle also reads empty as soon as
// its node is removed from its parent, since a removed node is as good as gone.
template <class T>
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(T* node) { reset(node); }  // NOLINT: a handle stands where a pointer did

    NodeHandle& operator=(T* node) {
        reset(node);
        return *this;
    }

    void reset(T* node = nullptr) { cell_ = node ? node->lifeCell() : nullptr; }

    T* get() const {
        Node* node = cell_ ? *cell_ : nullptr;
        return node != nullptr && !node->isDetached() ? static_cast<T*>(node) : nullptr;
    }
    T* operator->() const { return get(); }
    // A handle reads as the pointer it stands for (null once the node is gone), so code that
    // passes, compares or tests it reads as it did with a plain pointer.
    operator T*() const { return get(); }  // NOLINT: implicit on purpose, as above

    // Takes the node off its parent (destroyed at the end of the tick) and empties the handle.
    void remove() {
        if (T* node = get()) node->removeFromParent();
        cell_.reset();
    }

private:
    std::shared_ptr<Node*> cell_;
};

}  // namespace engine
