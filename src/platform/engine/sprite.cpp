/*
 * Builds sprites from cached textures and keeps the shown rectangle and the content size in step.
 * The factories turn a missing texture into a null sprite, so a constructed sprite has a texture,
 * and later swaps refuse null to keep it that way.
 */
#include "platform/engine/sprite.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().get(file));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    return std::make_unique<Sprite>(std::move(texture));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture, Rect rect) {
    auto sprite = createWithTexture(std::move(texture));
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite(TexturePtr texture) : texture_(std::move(texture)) {
    anchor_ = {0.5f, 0.5f};
    // Reads the member, since the parameter has been moved from; the texture must not be null
    // here.
    textureRect_ = {{0, 0}, texture_->size()};
    contentSize_ = texture_->size();
}

bool Sprite::setTexture(const std::string& file) {
    TexturePtr t = TextureCache::instance().get(file);
    if (!t) return false;
    setTexture(std::move(t));
    return true;
}

void Sprite::setTexture(TexturePtr texture) {
    if (!texture) return;
    texture_ = std::move(texture);
    // Any earlier partial rectangle is dropped, as it belonged to the old picture.
    textureRect_ = {{0, 0}, texture_->size()};
    contentSize_ = texture_->size();
}

void Sprite::setTextureRect(Rect rect) {
    textureRect_ = rect;
    contentSize_ = rect.size;
}

}  // namespace engine
