#pragma once

#include <string>

#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

// What the hub's battle and chapter popups draw with: their floors, their yellow and their
// numbers in the English bitmap font.
namespace hubpopup {

inline constexpr int kBackdropZ = 20;
inline constexpr int kPopupZ = 21;
inline constexpr int kButtonZ = 22;
inline constexpr engine::Color3 kYellow{255, 255, 0};

inline float W() {
    return DeviceWH::WH().x;
}
inline float H() {
    return DeviceWH::WH().y;
}

inline engine::Label* Number(engine::Node* parent, const std::string& text, engine::Vec2 anchor,
                             engine::Vec2 at, float scale, int z) {
    return ImageFont::Create(parent, text, kFontList[kLangEnglish], anchor, 255, at, scale, z);
}

}  // namespace hubpopup
