#pragma once

#include "content/text_cell.h"  // kLangKorean, kLangEnglish, kLangJapanese
#include "platform/engine/geometry.h"

// The three font files, indexed by language (0 Korean, 1 English, 2 Japanese). English texts
// and every number use the bitmap font of entry 1; Korean and Japanese texts use their
// TrueType font.
inline constexpr const char* kFontList[3] = {
    "fonts/BMHANNA_11yrs_ttf.ttf",
    "fonts/fontretina.fnt",
    "fonts/PixelMplus10-Regular.ttf",
};

// Window size and language, the two facts about the device every layout reads.
class DeviceWH {
public:
    // (window width, window height): the design size, 568 × 320.
    static engine::Vec2 WH();
    // Korean 0, Japanese 2, every other language 1; text tables are indexed row × 3 + this.
    static int WhatLang();
    // The font file for the current language: kFontList[WhatLang()].
    static const char* FontFile();
};
