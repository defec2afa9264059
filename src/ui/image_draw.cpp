#include "ui/image_draw.h"

ImageDraw::ImageDraw(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                     uint8_t opacity, engine::Vec2 position, int z) {
    if (parent == nullptr) return;
    auto sprite = engine::Sprite::create(file);
    if (!sprite) return;
    parent_ = parent;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setOpacity(opacity);
    // Pixel art: the backends draw every texture nearest-neighbour, so there is no
    // per-texture filter to set here.
    sprite_ = parent->addChild(std::move(sprite), z);
}

void ImageDraw::remove() {
    if (sprite_ != nullptr && !sprite_->isDetached()) sprite_->removeFromParent();
    sprite_ = nullptr;
}
