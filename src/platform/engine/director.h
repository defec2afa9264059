#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/action_manager.h"
#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/touch.h"

namespace engine {

inline constexpr float kDesignWidth = 568;
inline constexpr float kDesignHeight = 320;
inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// Owns the running scene and drives the fixed 1/60 s tick:
//   queued input → actions → per-frame callbacks → destruction of detached nodes
//   → the tick's end hook (the saved game's commit). Backends draw after tick() returns.
class Director {
public:
    static Director& instance();

    void runWithScene(std::unique_ptr<Scene> scene);
    // Takes over at once; the old scene is destroyed at the end of the tick.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }

    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    Size winSize() const { return {kDesignWidth, kDesignHeight}; }

    void tick();
    int64_t tickCount() const { return ticks_; }
    bool inTick() const { return inTick_; }

    // Input arrives between ticks and is dispatched at the start of the next one.
    void queueTouch(TouchPhase phase, Vec2 viewLocation, int id = 0);
    void queueBackKey();
    void queueScrollWheel(Vec2 viewLocation, Vec2 steps);
    void queueKey(Key key);
    // A key pressing a button: a touch that begins and ends on the middle of `button`, queued
    // behind the input already waiting (in a tick, it is dispatched in that same tick). It
    // reaches the layers as any touch does, so the button's own rules and refusals hold.
    // Nothing is queued for a button that is not shown or not in the running scene.
    bool queuePress(const Node* button);

    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }

    // Keeps a detached node alive until the end of the tick.
    void destroyLater(std::unique_ptr<Node> node);

    // Drops the scene, input, actions and callbacks: a clean slate for the next test.
    void reset();

    // Run first and last in every tick. The saved game brackets its flushes with them so a
    // tick's changes reach the file as one transaction; the engine itself knows no store.
    void setTickHooks(std::function<void()> onBegin, std::function<void()> onEnd);

private:
    enum class InputKind { Touch, BackKey, Wheel, Key };
    struct QueuedInput {
        InputKind kind;
        TouchPhase phase;
        Touch touch;
        ScrollWheel wheel;
        Key key = Key::Space;
    };
    void dispatch(const QueuedInput& input);
    void collectLayers(Node* node, std::vector<Layer*>& out) const;
    void destroyDetached();

    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::deque<QueuedInput> input_;
    Vec2 lastTouch_[8]{};
    ActionManager actions_;
    Scheduler scheduler_;
    std::function<void()> onTickBegin_;
    std::function<void()> onTickEnd_;
    int64_t ticks_ = 0;
    bool inTick_ = false;
    bool ended_ = false;
};

// The game's side of the application life cycle.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
