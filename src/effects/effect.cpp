/*
 * Keeps a list of weak handles to the nodes an effect has placed, so pausing, finishing and
 * deletion can reach them together. PlaceSprite and AdoptLabel fill the list; RemovePlaced empties
 * it.
 */
#include "effects/effect.h"

CEffect::CEffect(engine::Node* parentNode, int effectTag)
    : effect_parent(parentNode), effect_tag(effectTag) {}

CEffect::~CEffect() {
    RemovePlaced();
}

engine::Sprite* CEffect::PlaceSprite(const std::string& file, engine::Vec2 anchor, engine::Vec2 at,
                                     int z, engine::NodeHandle<engine::Sprite>& slot) {
    // Emptied first so a failed placement cannot leave the slot on an earlier sprite.
    slot.reset();
    engine::Node* parent = effect_parent.get();
    if (parent == nullptr) return nullptr;
    auto made = engine::Sprite::create(file);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    engine::Sprite* placed = parent->addChild(std::move(made), z);
    slot = placed;
    placed_.emplace_back(placed);
    return placed;
}

void CEffect::AdoptLabel(engine::Label* node, engine::NodeHandle<engine::Label>& slot) {
    slot = node;
    if (node != nullptr) placed_.emplace_back(node);
}

void CEffect::RemovePlaced() {
    for (engine::NodeHandle<engine::Node>& node : placed_) node.remove();
    placed_.clear();
}

void CEffect::Finish() {
    // The effect object itself stays alive; its owner sees the flag through isDestroyEffect and
    // deletes it later.
    destroyed = 1;
    RemovePlaced();
}

void CEffect::PauseNodes() {
    for (const engine::NodeHandle<engine::Node>& node : placed_)
        if (node) node->pause();
}

void CEffect::ResumeNodes() {
    for (const engine::NodeHandle<engine::Node>& node : placed_)
        if (node) node->resume();
}
