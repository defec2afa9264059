/*
 * Feeds small manifests to the parser as strings and compares the assets, or the error, that come
 * back. A line gives a file pattern, a size and a look, then key=value options and, last, a quoted
 * caption. Brace groups in the pattern turn one line into several assets, and the values picked
 * for an asset flow on into $1 and $2 in its options and captions. Tests that index r.assets
 * assert r.ok() first, so a refused manifest ends the test before an element is read.
 */
#include "manifest_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using assetgen::AssetSize;
using assetgen::parseManifest;
using assetgen::parseRangeList;

namespace {

// Keeps the order of r.assets, so comparing against a list checks the order of expansion as well
// as the names.
std::vector<std::string> names(const assetgen::ParseResult& r) {
    std::vector<std::string> out;
    for (const auto& a : r.assets) out.push_back(a.name);
    return out;
}

TEST(ManifestParser, ExpandsEveryCombinationWithTheFirstGroupSlowest) {
    auto r = parseManifest("mob{1-2}_{1,3}_{01-02}.png 96x48 monster\n");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(names(r), (std::vector<std::string>{"mob1_1_01.png", "mob1_1_02.png", "mob1_3_01.png",
                                                  "mob1_3_02.png", "mob2_1_01.png", "mob2_1_02.png",
                                                  "mob2_3_01.png", "mob2_3_02.png"}));
    // Index 5 is the sixth of 2 x 2 x 2 = 8 files, mob2_1_02.png: second value of the first group,
    // first of the second, second of the third. The values are plain numbers, so the zero in "02"
    // survives only in the name.
    EXPECT_EQ(r.assets[5].values, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(r.assets[5].lastValue(), 2);
}

TEST(ManifestParser, RangeListsMixSinglesAndSpansAndPadToTheirWidestLeadingZero) {
    // Starts at -1, a width the parser doesn't give here, so the 0 below proves that pad was
    // written even when no number has a leading zero.
    int pad = -1;
    EXPECT_EQ(parseRangeList("1,3,5-7", &pad), (std::vector<int>{1, 3, 5, 6, 7}));
    EXPECT_EQ(pad, 0);
    EXPECT_EQ(parseRangeList("08-11", &pad), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(pad, 2);
    // One bad item refuses the whole list rather than yielding the good part: "1," does not give
    // {1}. The null pointer shows that a caller may leave the width out.
    for (const char* bad : {"", "3-1", "1,", ",1", "a", "1-", "-2"}) {
        EXPECT_FALSE(parseRangeList(bad, nullptr)) << "'" << bad << "'";
    }
}

TEST(ManifestParser, CaptionsAndOptionsTakeTheGroupValues) {
    // The doubled dollar stands for a literal one, so price=$$5 gives $5 and not a reference to a
    // fifth group. After C++ has read the literal, the caption still holds backslash escapes,
    // which the parser turns into a line break and plain quotes.
    auto r = parseManifest(
        "# a comment, then a blank line\n"
        "\n"
        "tuto{2-3}.png 460x192 tutorial title=Page_$1 price=$$5 \"No. $1\\nof \\\"17\\\"\"\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.assets.size(), 2u);
    const auto& second = r.assets[1];
    EXPECT_EQ(second.name, "tuto3.png");
    // The comment and the blank line yield no assets but are still counted.
    EXPECT_EQ(second.line, 3);
    EXPECT_EQ(second.look, "tutorial");
    EXPECT_EQ(second.option("title"), "Page_3");
    EXPECT_EQ(second.option("price"), "$5");
    EXPECT_EQ(second.caption, "No. 3\nof \"17\"");
    EXPECT_EQ(second.size.unit, AssetSize::Unit::Pixels);
    EXPECT_EQ(second.size.width, 460);
    EXPECT_EQ(second.size.height, 192);
}

// A caption given in Korean or Japanese makes a copy of the picture per language, under the
// language's folder and drawn in its face; the English one keeps the bare name and no trace
// of the translations among its options.
TEST(ManifestParser, CaptionsInOtherLanguagesMakeACopyPerLanguageInItsFace) {
    auto r = parseManifest(
        "tab{1-2}_on.png 70x34 tab state=on ja=\"剣 $1\" ko=\"검 $1\\n둘\" \"SWORD $1\"\n");
    ASSERT_TRUE(r.ok()) << r.error;
    struct Expected {
        const char* name;
        const char* caption;
        const char* font;
    };
    // For each value of the group the order is English, ko, ja, although the manifest line writes
    // ja before ko.
    const Expected expected[] = {
        {"tab1_on.png", "SWORD 1", ""},       {"ko/tab1_on.png", "검 1\n둘", "ko"},
        {"ja/tab1_on.png", "剣 1", "ja"},     {"tab2_on.png", "SWORD 2", ""},
        {"ko/tab2_on.png", "검 2\n둘", "ko"}, {"ja/tab2_on.png", "剣 2", "ja"},
    };
    ASSERT_EQ(r.assets.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& a = r.assets[i];
        EXPECT_EQ(a.name, expected[i].name);
        EXPECT_EQ(a.caption, expected[i].caption) << a.name;
        // An English asset has no font option, and option() then gives an empty string, which the
        // "" in the table matches.
        EXPECT_EQ(a.option("font"), expected[i].font) << a.name;
        EXPECT_EQ(a.option("state"), "on") << a.name;
        EXPECT_FALSE(a.has("ko") || a.has("ja")) << a.name;
    }
}

TEST(ManifestParser, SizesNamePixelsDurationsFontSizesOrNothing) {
    struct Case {
        const char* size;
        AssetSize::Unit unit;
        int width;
    };
    // Seconds are stored as milliseconds, so 6s becomes 6000. Durations and font sizes share the
    // width field with pixels, and only the unit tells them apart.
    const Case cases[] = {{"12x34", AssetSize::Unit::Pixels, 12},
                          {"70ms", AssetSize::Unit::Milliseconds, 70},
                          {"6s", AssetSize::Unit::Milliseconds, 6000},
                          {"32px", AssetSize::Unit::FontPixels, 32},
                          {"-", AssetSize::Unit::None, 0}};
    for (const Case& c : cases) {
        auto r = parseManifest(std::string("f.x ") + c.size + " look\n");
        ASSERT_TRUE(r.ok()) << c.size << ": " << r.error;
        EXPECT_EQ(r.assets[0].size.unit, c.unit) << c.size;
        EXPECT_EQ(r.assets[0].size.width, c.width) << c.size;
    }
}

TEST(ManifestParser, IntegerOptionsFallBackWhenMissingOrMalformed) {
    auto r = parseManifest("a.png 1x1 look n=-12 bad=3x\n");
    ASSERT_TRUE(r.ok());
    // Each fallback differs from the other results, so a wrong answer shows where it came from.
    // For bad=3x the leading 3 is not taken: the whole text must be a number, or the fallback 7 is
    // returned.
    EXPECT_EQ(r.assets[0].intOption("n", 0), -12);
    EXPECT_EQ(r.assets[0].intOption("bad", 7), 7);
    EXPECT_EQ(r.assets[0].intOption("missing", 9), 9);
}

TEST(ManifestParser, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;  // the start of the message expected
    };
    const Case cases[] = {
        {"a.png 4x4\n", "1: expected"},
        {"ok.png 4x4 look\n\na.png 0x4 look\n", "3: bad size"},
        {"a.png 4 look\n", "1: bad size"},
        {"a.png 4x4 look \"open\n", "1: unterminated caption"},
        {"a{3-1}.png 4x4 look\n", "1: bad range"},
        {"a{1-2.png 4x4 look\n", "1: unmatched '{'"},
        {"a}.png 4x4 look\n", "1: unmatched '}'"},
        {"a.png 4x4 look\nb.png 4x4 look\na.png 4x4 look\n",
         "3: 'a.png' was already listed on line 1"},
        {"a{1}.png 4x4 look n=$2\n", "1: $n names a brace group"},
        {"a.png 4x4 look \"$1\"\n", "1: $n names a brace group"},
        {"a.png 4x4 look \"caption\" k=v\n", "1: the caption must be the last column"},
        {"a.png 4x4 look novalue\n", "1: expected key=value"},
        {"a.png 4x4 look ko=\"open\n", "1: unterminated caption"},
        {"a.png 4x4 look ko=\"가\"\n", "1: a caption in another language needs"},
        {"a.png 4x4 look ko=\"가\" \"A\"\nko/a.png 4x4 look\n",
         "2: 'ko/a.png' was already listed on line 1"},
        {"a{1-200}_{1-200}.png 4x4 look\n", "1: the pattern expands to too many files"},
    };
    for (const Case& c : cases) {
        auto r = parseManifest(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave: " << r.error;
        EXPECT_TRUE(r.assets.empty() || !r.ok());
    }
}

}  // namespace
