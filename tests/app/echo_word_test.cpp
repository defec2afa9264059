#include "app/echo_word.h"

#include <gtest/gtest.h>

#include <string>

TEST(EchoWord, ShowsAtMostSixtyCharactersWithBadBytesAndControlsEscaped) {
    struct Case {
        std::string word;
        std::string shown;
    };
    const std::string sixty(60, 'a');
    const std::string hangul60 = [] {
        std::string s;
        for (int i = 0; i < 60; ++i) s += "\xEA\xB8\x80";  // 글
        return s;
    }();
    const Case cases[] = {
        {"", ""},
        {"--gold", "--gold"},
        {sixty, sixty},
        {sixty + "b", sixty + "..."},
        {hangul60, hangul60},  // sixty characters, not sixty bytes
        {hangul60 + "x", hangul60 + "..."},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a\\xFFb"},                                   // never valid
        {"\xC3", "\\xC3"},                             // cut-off sequence
        {"\xC0\xAF", "\\xC0\\xAF"},                    // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},      // an emoji is fine
        {"two\nlines", "two\\x0Alines"},
        {"tab\there\x7F", "tab\\x09here\\x7F"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EchoWord(c.word), c.shown);
    }
    // An escaped byte counts as one character of the sixty.
    EXPECT_EQ(EchoWord(std::string(100, '\xFF')).size(), 60u * 4 + 3);
}
