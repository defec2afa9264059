/*
 * Picks a table text's font from the current language, whose code also indexes kFontList, and
 * shrinks labels that come out too wide.
 */
#include "ui/localized_text.h"

#include "ui/device_wh.h"
#include "ui/image_font.h"
#include "ui/image_label.h"

engine::Label* CreateLocalizedText(engine::Node* parent, const std::string& text,
                                   float trueTypeSize, float bitmapScale, engine::Vec2 anchor,
                                   uint8_t opacity, engine::Vec2 position, int z) {
    int lang = DeviceWH::WhatLang();
    if (lang == kLangEnglish)
        return ImageFont::Create(parent, text, kFontList[lang], anchor, opacity, position,
                                 bitmapScale, z);
    return ImageLabel::Create(parent, text, kFontList[lang], trueTypeSize, anchor, opacity,
                              position, z);
}

void FitToWidth(engine::Label* label, float maxWidth) {
    if (label == nullptr || maxWidth <= 0) return;
    const float width = label->boundingBox().size.width;
    // Multiplies the current scale instead of replacing it: a label 200 wide at scale 0.5 with
    // maxWidth 150 ends at 0.375.
    if (width > maxWidth) label->setScale(label->scale() * maxWidth / width);
}
