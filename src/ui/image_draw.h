#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// One sprite made and placed in one call. Scenes keep the handle and reach the sprite
// through it; the parent owns the sprite, the handle only points at it. When the picture is
// missing the handle holds no sprite and nothing was added: check sprite() before use.
class ImageDraw {
public:
    ImageDraw(engine::Node* parent, const std::string& file, engine::Vec2 anchor, uint8_t opacity,
              engine::Vec2 position, int z);

    engine::Sprite* sprite() const { return sprite_; }
    engine::Node* parent() const { return parent_; }
    explicit operator bool() const { return sprite_ != nullptr; }

    // Takes the sprite off its parent (destroyed at the end of the tick) and empties the
    // handle; harmless on an empty handle.
    void remove();

private:
    engine::Node* parent_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
};
