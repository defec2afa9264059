#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "effects/effect.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/singleton.h"

// The global effect list of a battle: effects that run on their own, in the order they were
// added. The battle tick calls UpdateCheck and DestoryCheck every tick; a finished effect
// stays (already invisible) until DestoryCheck reaches it, one per call.
class CEffectManager : public engine::Singleton<CEffectManager> {
public:
    // The list owns the effect from here on; null is ignored.
    void AddEffect(CEffect* effect);
    void UpdateCheck();
    // Deletes the first finished effect, if any, taking its main sprite off `scene` if it is
    // still there.
    void DestoryCheck(engine::Node* scene);
    void PauseCheck();
    void ResumeCheck();
    // Deletes every effect; what they still show is taken off their parents.
    void DestoryEffect();

    size_t EffectCount() const { return effects_.size(); }
    CEffect* EffectAt(size_t i) const { return i < effects_.size() ? effects_[i].get() : nullptr; }
    engine::Node* LastScene() const { return scene_; }

private:
    friend engine::Singleton<CEffectManager>;
    CEffectManager();
    ~CEffectManager();

    std::vector<std::unique_ptr<CEffect>> effects_;
    engine::NodeHandle<engine::Node> scene_;
};
