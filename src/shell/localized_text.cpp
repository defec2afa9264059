/*
 * Creates a label in the current language, using a bitmap font for English and a TrueType font for
 * the others.
 */
#include "shell/localized_text.h"

#include "shell/device_wh.h"
#include "shell/image_font.h"
#include "shell/image_label.h"

// Only one size applies per language: with 12 and 0.4, English text is scaled by 0.4 and other
// languages use size 12.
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
