#include "effects/effect.h"

#include <cassert>

// A child that draws nothing and lives exactly as long as the node it hangs under; when
// that node is destroyed it tells the effect, which empties its handle.
class EffectNodeWatch : public engine::Node {
public:
    EffectNodeWatch(std::shared_ptr<CEffect*> owner, size_t index)
        : owner_(std::move(owner)), index_(index) {}
    ~EffectNodeWatch() override {
        if (CEffect* effect = *owner_) effect->Forget(index_);
    }

private:
    std::shared_ptr<CEffect*> owner_;
    size_t index_;
};

CEffect::CEffect(engine::Node* parentNode, int effectTag)
    : effect_parent(parentNode), effect_tag(effectTag), self_(std::make_shared<CEffect*>(this)) {}

CEffect::~CEffect() {
    *self_ = nullptr;
    // The subclass handles are gone by now; only the nodes themselves are taken off.
    for (const Placed& p : placed_)
        if (p.node != nullptr && !p.node->isDetached()) p.node->removeFromParent();
}

engine::Sprite* CEffect::PlaceSprite(const std::string& file, engine::Vec2 anchor, engine::Vec2 at,
                                     int z, engine::Sprite*& slot) {
    slot = nullptr;
    if (effect_parent == nullptr) return nullptr;
    auto made = engine::Sprite::create(file);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    engine::Sprite* handle = effect_parent->addChild(std::move(made), z);
    slot = handle;
    Adopt(handle, [&slot] { slot = nullptr; });
    return handle;
}

void CEffect::AdoptLabel(engine::Label* node, engine::Label*& slot) {
    slot = node;
    if (node != nullptr) Adopt(node, [&slot] { slot = nullptr; });
}

void CEffect::Adopt(engine::Node* node, std::function<void()> forget) {
    assert(node != nullptr);
    size_t index = placed_.size();
    placed_.push_back({node, std::move(forget)});
    node->addChild(std::make_unique<EffectNodeWatch>(self_, index));
}

void CEffect::Forget(size_t index) {
    if (index >= placed_.size() || placed_[index].node == nullptr) return;
    placed_[index].node = nullptr;
    placed_[index].forget();
}

void CEffect::RemovePlaced() {
    for (size_t i = 0; i < placed_.size(); ++i) {
        engine::Node* node = placed_[i].node;
        if (node == nullptr) continue;
        if (!node->isDetached()) node->removeFromParent();
        Forget(i);
    }
}

void CEffect::Finish() {
    destroyed = 1;
    RemovePlaced();
}

void CEffect::PauseNodes() {
    for (const Placed& p : placed_)
        if (p.node != nullptr) p.node->pause();
}

void CEffect::ResumeNodes() {
    for (const Placed& p : placed_)
        if (p.node != nullptr) p.node->resume();
}
