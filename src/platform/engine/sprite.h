#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

enum class BlendMode { Normal, Additive };

class Sprite : public Node {
public:
    // An empty handle when the picture does not exist.
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(TexturePtr texture);
    static std::unique_ptr<Sprite> createWithTexture(TexturePtr texture, Rect rect);

    explicit Sprite(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Swaps the picture and shows all of it; false (and no change) when the file is missing.
    bool setTexture(const std::string& file);
    void setTexture(TexturePtr texture);
    // Shows only part of the texture, in texture pixels with the origin top-left.
    void setTextureRect(Rect rect);
    Rect textureRect() const { return textureRect_; }

    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }

    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; }

    Kind kind() const override { return Kind::Sprite; }

private:
    TexturePtr texture_;
    Rect textureRect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

// Draws its children only inside its own rectangle (0, 0, width, height); scroll views use it.
class ClippingNode : public Node {
public:
    static std::unique_ptr<ClippingNode> create(Size size) {
        auto node = std::make_unique<ClippingNode>();
        node->setContentSize(size);
        return node;
    }
    Kind kind() const override { return Kind::Clip; }
};

}  // namespace engine
