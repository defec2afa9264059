/*
 * Chooses a typeface from the code points of the whole name, falling back on the player's language
 * when neither script turns up.
 */
#include "ui/name_font.h"

#include "platform/engine/bitmap_font.h"
#include "ui/device_wh.h"

const char* NameFont(const std::string& name) {
    bool hangul = false, japanese = false;
    for (const uint32_t c : engine::decodeUtf8(name)) {
        hangul |= (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
                  (c >= 0xAC00 && c <= 0xD7A3);
        japanese |= (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF66 && c <= 0xFF9F);
    }
    // Hangul is tested first, so a name mixing Hangul and kana gets the Korean face.
    if (hangul) return kFontList[kLangKorean];
    if (japanese) return kFontList[kLangJapanese];
    return DeviceWH::WhatLang() == kLangJapanese ? kFontList[kLangJapanese]
                                                 : kFontList[kLangKorean];
}
