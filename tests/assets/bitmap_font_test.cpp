/*
 * Parses a small font description held in the test and checks what is built from it: the metrics
 * and glyphs, the measured size of a text, the place of each glyph, and the errors for bad input.
 * Measuring and layout share one set of rules, in which a pen moves by advance and kerning and
 * each line break goes down one line height. The UTF-8 decoding that turns text into glyph ids is
 * tested by itself. Loading is tested last with real files, since it goes through a cache shared
 * by the process.
 */
#include "platform/engine/bitmap_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::BitmapFont;

// A small font: "A" and "B" with a kerning pair, a space, "j" reaching past its advance and
// "é" for a two-byte character.
constexpr const char* kFont =
    "info face=\"Test Face\" size=-10 bold=0\n"
    "common lineHeight=12 base=9 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"test page.png\"\n"
    "chars count=5\n"
    "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7 page=0 chnl=15\n"
    "char id=66 x=8 y=0 width=5 height=8 xoffset=1 yoffset=1 xadvance=6 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
    "char id=106 x=16 y=0 width=4 height=10 xoffset=-1 yoffset=3 xadvance=2 page=0 chnl=15\n"
    "char id=233 x=24 y=0 width=6 height=11 xoffset=0 yoffset=-2 xadvance=7 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

// On a parse error this records a failure and returns an empty font, so the calling test goes on
// without reading through an empty result.
BitmapFont testFont() {
    std::string error;
    auto font = BitmapFont::parse(kFont, &error);
    EXPECT_TRUE(font) << error;
    return font ? *font : BitmapFont();
}

TEST(BitmapFont, ReadsMetricsPagesGlyphsAndKerning) {
    BitmapFont font = testFont();
    EXPECT_EQ(font.face(), "Test Face");
    // The font line says size=-10; the sign is dropped.
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 12);
    EXPECT_EQ(font.base(), 9);
    EXPECT_EQ(font.pageWidth(), 64);
    EXPECT_EQ(font.pageHeight(), 32);
    ASSERT_EQ(font.pages().size(), 1u);
    // The name is quoted in the font line, so its space does not split it.
    EXPECT_EQ(font.pages()[0], "test page.png");
    EXPECT_EQ(font.glyphCount(), 5u);
    const engine::BitmapGlyph* b = font.glyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 8);
    EXPECT_EQ(b->xoffset, 1);
    EXPECT_EQ(b->xadvance, 6);
    EXPECT_EQ(font.glyph('?'), nullptr);
    // Kerning belongs to an ordered pair: A before B has it, B before A does not.
    EXPECT_EQ(font.kerning('A', 'B'), -2);
    EXPECT_EQ(font.kerning('B', 'A'), 0);
}

TEST(BitmapFont, MeasuresAdvancesKerningLinesAndScale) {
    BitmapFont font = testFont();
    struct Case {
        const char* text;
        float scale;
        float width;
        float height;
    };
    // A line is as wide as the pen's end or the right edge of a picture, whichever is further. For
    // "Aj" the pen ends at 7 + 2 = 9, but the picture of "j" runs from 7 - 1 = 6 to 10. An empty
    // text has no height at all, not one line.
    const Case cases[] = {
        {"A", 1, 7, 12},       {"AB", 1, 11, 12},       // 7 − 2 + 6
        {"BA", 1, 13, 12},                              // no kerning this way round
        {"Aj", 1, 10, 12},                              // "j" reaches 1 past its advance
        {"A B", 1, 16, 12},                             // the space takes room without a picture
        {"A?", 1, 7, 12},                               // a missing glyph takes none
        {"A\nAB", 1, 11, 24},                           // the widest line, one line height per line
        {"A\n", 1, 7, 24},                              // a trailing break still starts a line
        {"AB", 0.5f, 5.5f, 6}, {"\xC3\xA9", 1, 7, 12},  // é, two bytes, one glyph
        {"", 1, 0, 0},
    };
    for (const Case& c : cases) {
        engine::Size size = font.measure(c.text, c.scale);
        EXPECT_FLOAT_EQ(size.width, c.width) << "'" << c.text << "'";
        EXPECT_FLOAT_EQ(size.height, c.height) << "'" << c.text << "'";
    }
}

TEST(BitmapFont, LaysLinesOutByAlignmentAndSkipsBlankGlyphs) {
    BitmapFont font = testFont();
    // Lines 7 ("A") and 6 ("B") wide: the second moves by align × 1.
    struct Case {
        float align;
        float secondX;
    };
    // The "B" also has an xoffset of 1, so at align 0.5 it stands at 0.5 × (7 − 6) + 1 = 1.5.
    for (Case c : {Case{0, 1}, Case{0.5f, 1.5f}, Case{1, 2}}) {
        auto placed = font.layout("A\nB", c.align);
        // The line break places nothing, and the size is asserted before the elements are read.
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].glyph->id, uint32_t('A'));
        EXPECT_FLOAT_EQ(placed[0].x, 0);
        EXPECT_FLOAT_EQ(placed[0].y, 1);
        EXPECT_EQ(placed[1].glyph->id, uint32_t('B'));
        EXPECT_FLOAT_EQ(placed[1].x, c.secondX) << c.align;
        EXPECT_FLOAT_EQ(placed[1].y, 13);  // one line down plus its yoffset
    }
    auto spaced = font.layout("A B", 0);
    ASSERT_EQ(spaced.size(), 2u);  // the space has no picture to place
    EXPECT_FLOAT_EQ(spaced[1].x, 7 + 3 + 1);
    auto kerned = font.layout("AB", 0);
    ASSERT_EQ(kerned.size(), 2u);
    EXPECT_FLOAT_EQ(kerned[1].x, 7 - 2 + 1);
}

TEST(BitmapFont, RefusesFilesItCannotTrust) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule. In the fifth, pages=1 allows page 0 alone, so a glyph on page 1
    // would have no picture to come from.
    const Case cases[] = {
        {"info face=\"x\"\n", "no common line"},
        {"common lineHeight=abc base=1\n", "bad lineHeight"},
        {"common lineHeight=0 base=1\n", "lineHeight must be positive"},
        {"common base=1\n", "lacks lineHeight"},
        {"common lineHeight=10 base=8 pages=1\npage id=0 file=\"a.png\"\n"
         "char id=65 width=2 height=2 xadvance=3 page=1\n",
         "char 65 is on page 1"},
        {"common lineHeight=10 base=8\nchar width=2\n", "lacks id"},
        {"common lineHeight=10 base=8\npage id=0\n", "page line needs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, &error)) << c.text;
        // The error has to contain the text, not equal it, so its wording around that may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(BitmapFont, DecodesUtf8AndReplacesMalformedBytes) {
    using engine::decodeUtf8;
    // One character of each length from one to four bytes. For C3 A9 the low bits 00011 and 101001
    // join to 0xE9.
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80"),
              (std::vector<uint32_t>{'A', 0xE9, 0x2713, 0x1F600}));
    // The literal is split because a hex escape takes in all hex digits that follow, and "\xFFA"
    // would be read as a single escape.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "A"),
              (std::vector<uint32_t>{0xFFFD, 'A'}));
    EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
    // A sequence cut short gives one replacement for each of its bytes, not one for the whole.
    EXPECT_EQ(decodeUtf8("\xE2\x9C"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
    // "A" cannot continue a sequence, so it is kept as a character and just the lead byte is
    // replaced.
    EXPECT_EQ(decodeUtf8("\xC3"
                         "A"),
              (std::vector<uint32_t>{0xFFFD, 'A'}));
}

TEST(BitmapFont, LoadsOnceAndRetriesFilesThatWereMissing) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("gw_bitmap_font_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string path = (folder / "late.fnt").string();
    BitmapFont::clearCache();

    // The failure must not be remembered, or the load after the file is written would still give
    // null.
    EXPECT_EQ(BitmapFont::load(path), nullptr);
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before it is loaded.
    std::ofstream(path) << kFont;
    auto first = BitmapFont::load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BitmapFont::load(path), first);  // from the cache
    EXPECT_FLOAT_EQ(first->measure("AB").width, 11);

    std::ofstream(folder / "broken.fnt") << "not a font";
    EXPECT_EQ(BitmapFont::load((folder / "broken.fnt").string()), nullptr);

    // Leaves no font in the shared cache for a path that is about to be deleted.
    BitmapFont::clearCache();
    fs::remove_all(folder);
}

}  // namespace
