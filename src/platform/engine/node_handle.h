#pragma once

#include <memory>
#include <utility>

#include "platform/engine/node.h"

namespace engine {

// A handle on a node that its parent owns and that others may take down: replacing a scene
// destroys every sprite in it while a manager that placed some of them lives on, and a hub
// may remove preview sprites itself. The handle reads empty as soon as the node is removed
// and stays empty after it is destroyed, so a holder never reaches through a dead pointer.
template <class T>
class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(T* node) { watch(node); }

    // Watches `node` (null empties the handle). The node gets a child that draws nothing
    // and whose destruction tells the handle.
    void watch(T* node) {
        cell_.reset();
        if (node == nullptr) return;
        cell_ = std::make_shared<T*>(node);
        node->addChild(std::make_unique<Watcher>(cell_));
    }

    T* get() const {
        T* node = cell_ ? *cell_ : nullptr;
        return node != nullptr && !node->isDetached() ? node : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Takes the node off its parent (destroyed at the end of the tick) and empties the handle.
    void remove() {
        if (T* node = get()) node->removeFromParent();
        cell_.reset();
    }
    // Empties the handle and leaves the node where it is.
    void forget() { cell_.reset(); }

private:
    class Watcher : public Node {
    public:
        explicit Watcher(std::shared_ptr<T*> cell) : cell_(std::move(cell)) {}
        ~Watcher() override { *cell_ = nullptr; }

    private:
        std::shared_ptr<T*> cell_;
    };

    std::shared_ptr<T*> cell_;
};

}  // namespace engine
