/*
 * Checks that the overlays' wording can be drawn in every language tested. LinesOf() pairs each
 * text with its point size and the width it has, and the test then opens the language's font at
 * that size, looks up every code point and measures the line. Korean and Japanese lines are also
 * searched for English words left untranslated. A new text in OverlayWords is covered only once it
 * is added to LinesOf().
 */
#include "platform/desktop/overlay_words.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/font_cache.h"

namespace {

namespace fs = std::filesystem;

// Each line as the panels draw it: its size in points and the room it has.
struct Line {
    std::string text;
    int points;
    int room;
};

// The room is narrower than the box: 10 points less than a panel (420 gives 410) and 4 less than a
// button (100 gives 96). Lines with a number or a price are put together here with sample values,
// since their full length is what must fit.
std::vector<Line> LinesOf(const desktop::OverlayWords& w) {
    // The camera panel is 420 points wide, the store's 320, its two buttons 100.
    return {
        {w.cameraTitle, 16, 410},
        {w.cardTitle, 16, 410},
        {w.noPicture, 10, 196},
        {w.starting, 10, 410},
        {w.holdUp, 10, 410},
        {w.noCamera, 10, 410},
        {w.scanHow[0], 11, 410},
        {w.scanHow[1], 11, 410},
        {w.cardHow[0], 11, 410},
        {w.cardHow[1], 11, 410},
        {w.scanHowInBrowser[0], 11, 410},
        {w.scanHowInBrowser[1], 11, 410},
        {w.cardHowInBrowser[0], 11, 410},
        {w.cardHowInBrowser[1], 11, 410},
        {w.scanKeys, 10, 410},
        {w.cardKeys, 10, 410},
        {std::string(w.readPrefix) + "8801234567893" + w.notProduct, 10, 410},
        {std::string(w.readPrefix) + "8801234567893" + w.notCard, 10, 410},
        {w.tooManyDigits, 10, 410},
        {w.storeTitle, 16, 310},
        {desktop::storeQuestion(w, 500, "19.99"), 12, 310},
        {w.storeNote, 9, 310},
        {w.buy, 10, 96},
        {w.cancel, 10, 96},
    };
}

// The next code point of UTF-8 text, advancing `at`.
char32_t NextCodePoint(const std::string& s, size_t& at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the
    // comparisons below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload bits. For ED 95 9C, extra is 2 and the mask 0x0F, so
    // c goes 0xD, 0x355, 0xD55C. The text must be well-formed UTF-8, as nothing here checks the
    // bytes that follow.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) c = (c << 6) | (byte(at + size_t(i)) & 0x3F);
    at += size_t(extra) + 1;
    return c;
}

// Latin words other than the keys' names: English left in a panel of another language.
std::string EnglishWordIn(const std::string& text) {
    std::string word;
    // One step past the end reads as a blank, so a word that ends the text is checked like the
    // others.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            continue;
        }
        // The match is exact, so "ESC" or "enter" would be reported.
        if (!word.empty() && word != "Enter" && word != "Esc" && word != "AP") break;
        word.clear();
    }
    return word;  // the text's end clears the last word unless it is one
}

TEST(OverlayWords, EveryLineReadsInItsLanguagesFaceAndFitsItsPanel) {
    const char* assets = std::getenv("GW_ASSETS");
    ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
    ASSERT_TRUE(desktop::ensureTrueType());
    struct Case {
        engine::Language language;
        const char* face;  // the face overlayFontPath opens for the language
    };
    const Case cases[] = {
        {engine::Language::Korean, "BMHANNA_11yrs_ttf.ttf"},
        {engine::Language::English, "PixelMplus10-Regular.ttf"},
        {engine::Language::Japanese, "PixelMplus10-Regular.ttf"},
    };
    for (const Case& c : cases) {
        const desktop::OverlayWords& words = desktop::overlayWords(c.language);
        const std::string face = (fs::path(assets) / "fonts" / c.face).string();
        for (const Line& line : LinesOf(words)) {
            SCOPED_TRACE(line.text);
            TTF_Font* font = TTF_OpenFont(face.c_str(), line.points);
            ASSERT_NE(font, nullptr) << face;
            // A line with missing glyphs could still measure narrow enough, so the width alone
            // would not reveal them.
            for (size_t at = 0; at < line.text.size();) {
                const char32_t c32 = NextCodePoint(line.text, at);
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, c32)) << "U+" << std::hex << int(c32);
            }
            int w = 0, h = 0;
            TTF_SizeUTF8(font, line.text.c_str(), &w, &h);
            EXPECT_LE(w, line.room);
            TTF_CloseFont(font);
            if (c.language != engine::Language::English) {
                EXPECT_EQ(EnglishWordIn(line.text), "");
            }
        }
    }
}

}  // namespace
