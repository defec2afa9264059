/*
 * Owns effects in insertion order and passes each call on to them. Updating and removing are
 * separate passes, so an effect that finishes during an update stays in the list until a removal
 * call takes it out. Destruction empties the list through the same call that clears it on demand.
 */
#include "effects/effect_manager.h"

#include <algorithm>

#include "platform/engine/events.h"

CEffectManager::CEffectManager() {
    engine::log("CEffectManager");
}

CEffectManager::~CEffectManager() {
    DestoryEffect();
    engine::log("~CEffectManager");
}

void CEffectManager::AddEffect(CEffect* effect) {
    if (effect != nullptr) effects_.emplace_back(effect);
}

void CEffectManager::UpdateCheck() {
    // By index: an update may add effects, which then first update in the next tick.
    const size_t count = effects_.size();
    for (size_t i = 0; i < count; ++i) effects_[i]->UpdateEffect();
}

void CEffectManager::DestoryCheck(engine::Node* scene) {
    scene_ = scene;
    auto finished =
        std::find_if(effects_.begin(), effects_.end(),
                     [](const std::unique_ptr<CEffect>& e) { return e->isDestroyEffect(); });
    if (finished == effects_.end()) return;
    // The raw pointer is used before the erase below, which deletes the effect.
    engine::Sprite* main = (*finished)->sprite.get();
    if (main != nullptr && main->parent() == scene) main->removeFromParent();
    effects_.erase(finished);
}

void CEffectManager::PauseCheck() {
    for (auto& e : effects_) e->PauseEffect();
}

void CEffectManager::ResumeCheck() {
    for (auto& e : effects_) e->ResumeEffect();
}

void CEffectManager::DestoryEffect() {
    effects_.clear();
}
