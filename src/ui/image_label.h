#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"

// A TrueType label made and placed in one call; its parent owns it. Korean and Japanese
// texts use it, with kFontList[0] or kFontList[2] (ui/device_wh.h).
class ImageLabel : public engine::Label {
public:
    // Centre-aligned text of `size` points. Null (and nothing added) without a parent.
    static ImageLabel* Create(engine::Node* parent, const std::string& text,
                              const std::string& fontFile, float size, engine::Vec2 anchor,
                              uint8_t opacity, engine::Vec2 position, int z);
    // Text wrapped into a fixed box (width, height), left-aligned from the box's top: the
    // long descriptions of the shop and the forges.
    static ImageLabel* CreateDimension(engine::Node* parent, const std::string& text,
                                       const std::string& fontFile, float size, engine::Vec2 anchor,
                                       uint8_t opacity, engine::Vec2 position, int z,
                                       engine::Size box);

    ImageLabel(const std::string& text, const std::string& fontFile, float size, engine::Size box,
               engine::TextAlign align);

private:
    static ImageLabel* place(engine::Node* parent, std::unique_ptr<ImageLabel> label,
                             engine::Vec2 anchor, uint8_t opacity, engine::Vec2 position, int z);
};
