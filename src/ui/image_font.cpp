/*
 * Builds a bitmap-font label, sets it up completely and then moves it into its parent, which
 * leaves the caller with a pointer it does not own.
 */
#include "ui/image_font.h"

#include <memory>

ImageFont::ImageFont(const std::string& text, const std::string& fontFile)
    : engine::Label(FontKind::Bitmap, text, fontFile, 1.0f, engine::Size{},
                    engine::TextAlign::Center) {}

ImageFont* ImageFont::Create(engine::Node* parent, const std::string& text,
                             const std::string& fontFile, engine::Vec2 anchor, uint8_t opacity,
                             engine::Vec2 position, float scale, int z) {
    if (parent == nullptr) return nullptr;
    auto label = std::make_unique<ImageFont>(text, fontFile);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setOpacity(opacity);
    // The constructor passes a fixed size of 1.0, so `scale` alone decides how large the text
    // appears.
    label->setScale(scale);
    return parent->addChild(std::move(label), z);
}
