#pragma once

#include <memory>

#include "platform/engine/keys.h"
#include "platform/engine/node.h"
#include "platform/engine/touch.h"

namespace engine {

// A full-screen node that can take touches and the back key.
class Layer : public Node {
public:
    Layer();

    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool on) { backKeyEnabled_ = on; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Lower priorities hear a touch first; scroll views use a negative one.
    void setTouchPriority(int p) { touchPriority_ = p; }
    int touchPriority() const { return touchPriority_; }

    virtual void onTouchBegan(const Touch&) {}
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& t) { onTouchEnded(t); }
    virtual void onBackKey() {}
    // Every layer of the running scene hears a key, whatever its touch and back-key
    // switches; one that answers it by pressing a button goes through that button's touch,
    // which a layer with touch off does not hear.
    virtual void onKey(Key) {}
    // Only touch-enabled layers hear the wheel; every one of them does, like a touch.
    virtual void onScrollWheel(const ScrollWheel&) {}

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    int touchPriority_ = 0;
};

class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }

    // The usual shape of a game scene: a scene holding one layer.
    template <class L>
    static std::unique_ptr<Scene> withLayer(std::unique_ptr<L> layer) {
        auto scene = create();
        scene->addChild(std::move(layer));
        return scene;
    }
};

}  // namespace engine
