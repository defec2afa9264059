/*
 * Builds TrueType labels in two layouts, free or boxed, and hands each to its parent. Both
 * creators check the parent and construct the label, then share one private step that positions
 * and attaches it.
 */
#include "ui/image_label.h"

#include <memory>

ImageLabel::ImageLabel(const std::string& text, const std::string& fontFile, float size,
                       engine::Size box, engine::TextAlign align)
    : engine::Label(FontKind::TrueType, text, fontFile, size, box, align) {}

// Takes over the label and moves it into the parent. It does not check `parent`, so each creator
// has to do that first.
ImageLabel* ImageLabel::place(engine::Node* parent, std::unique_ptr<ImageLabel> label,
                              engine::Vec2 anchor, uint8_t opacity, engine::Vec2 position, int z) {
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setOpacity(opacity);
    return parent->addChild(std::move(label), z);
}

ImageLabel* ImageLabel::Create(engine::Node* parent, const std::string& text,
                               const std::string& fontFile, float size, engine::Vec2 anchor,
                               uint8_t opacity, engine::Vec2 position, int z) {
    if (parent == nullptr) return nullptr;
    // The empty size stands for no box, so the text is not wrapped to a width.
    return place(parent,
                 std::make_unique<ImageLabel>(text, fontFile, size, engine::Size{},
                                              engine::TextAlign::Center),
                 anchor, opacity, position, z);
}

ImageLabel* ImageLabel::CreateDimension(engine::Node* parent, const std::string& text,
                                        const std::string& fontFile, float size,
                                        engine::Vec2 anchor, uint8_t opacity, engine::Vec2 position,
                                        int z, engine::Size box) {
    if (parent == nullptr) return nullptr;
    // Differs from Create only in the box and the left alignment; `position` still places the
    // whole label by its anchor.
    return place(parent,
                 std::make_unique<ImageLabel>(text, fontFile, size, box, engine::TextAlign::Left),
                 anchor, opacity, position, z);
}
