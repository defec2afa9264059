#pragma once

#include <memory>

#include "platform/engine/node.h"

// A handle on a node that a scene owns and others may take down: the hub removes the preview
// monsters itself, and replacing a scene destroys every sprite in it while the monster
// manager lives on. The handle reads empty as soon as the node is removed and stays empty
// after it is destroyed, so a manager never reaches through a dead pointer.
template <class T>
class WatchedNode {
public:
    WatchedNode() = default;

    // Watches `node` (null empties the handle). The node gets a tiny child whose destruction
    // tells the handle.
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
    void forget() { cell_.reset(); }

private:
    class Watcher : public engine::Node {
    public:
        explicit Watcher(std::shared_ptr<T*> cell) : cell_(std::move(cell)) {}
        ~Watcher() override { *cell_ = nullptr; }

    private:
        std::shared_ptr<T*> cell_;
    };

    std::shared_ptr<T*> cell_;
};
