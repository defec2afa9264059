// The text tables and the fonts share one set of language numbers, the engine's.
#include <gtest/gtest.h>

#include "content/text_cell.h"
#include "platform/engine/services.h"
#include "ui/device_wh.h"
#include "widgets_fixture.h"

namespace {

using LanguageTest = WidgetTest;

// For each language, the device index, the font and the text column must all follow from one
// number.
TEST_F(LanguageTest, TextCellsFontsAndTheDeviceLanguageAgree) {
    struct Case {
        engine::Language lang;
        int index;
        const char* font;
    };
    const Case cases[] = {
        {engine::Language::Korean, kLangKorean, "fonts/BMHANNA_11yrs_ttf.ttf"},
        {engine::Language::English, kLangEnglish, "fonts/fontretina.fnt"},
        {engine::Language::Japanese, kLangJapanese, "fonts/PixelMplus10-Regular.ttf"},
    };
    const char* const row[] = {"ko", "en", "ja"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // This comes before the checks because WhatLang and FontFile take no argument and answer
        // for the language currently set.
        engine::setLanguage(c.lang);
        EXPECT_EQ(DeviceWH::WhatLang(), c.index);
        EXPECT_STREQ(DeviceWH::FontFile(), c.font);
        EXPECT_STREQ(kFontList[c.index], c.font);
        // The expected text is picked by the enum's own number, the actual one by the kLang
        // constant, so a mismatch picks another string.
        EXPECT_STREQ(TextCell(row, 1, 0, c.index), row[int(c.lang)]);
    }
}

}  // namespace
