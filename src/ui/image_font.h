#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"

// A bitmap-font label made and placed in one call; its parent owns it. English texts and all
// numbers use it, with kFontList[1] (ui/device_wh.h).
class ImageFont : public engine::Label {
public:
    // Centre-aligned, no width limit. Null (and nothing added) without a parent.
    static ImageFont* Create(engine::Node* parent, const std::string& text,
                             const std::string& fontFile, engine::Vec2 anchor, uint8_t opacity,
                             engine::Vec2 position, float scale, int z);

    ImageFont(const std::string& text, const std::string& fontFile);
};
