#include "ui/image_draw.h"

engine::Sprite* ImageDraw(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                          uint8_t opacity, engine::Vec2 position, int z) {
    if (parent == nullptr) return nullptr;
    auto sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setOpacity(opacity);
    // Pixel art: the backends draw every texture nearest-neighbour, so there is no
    // per-texture filter to set here.
    return parent->addChild(std::move(sprite), z);
}
