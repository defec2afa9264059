/*
 * Checks the game's text tables: that lookups by row and language stay within bounds, that each
 * listed cell holds valid UTF-8, and that chosen texts match byte for byte. Names of mercenaries
 * and equipment are also checked for the script of their language. CodePoints does the decoding
 * for both the readability test and WrittenIn, marking bad input with U+FFFD so that its callers
 * need only look for that character. The tests share nothing but constant tables, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/mercenary_names.h"
#include "content/messages.h"
#include "content/notices.h"
#include "content/text_cell.h"
#include "content/weapons.h"

namespace {

// A flat table and its row count. The pointer carries no length, so `rows` must match the array:
// the readability test walks rows * kLanguages cells and would run past the end if it were too
// large.
struct TextTable {
    const char* name;
    const char* const* cells;
    int rows;
};

const TextTable kTextTables[] = {
    {"LabelInfo", LabelInfo, content::kMessageRows},
    {"Label_solname", Label_solname, content::kMercenaryNameRows},
    {"Label_criname", Label_criname, content::kCritEffectRows},
    {"Label_criinfo", Label_criinfo, content::kCritEffectRows},
    {"Label_Wproname", Label_Wproname, content::kPropertyRows},
    {"Label_Wproinfo", Label_Wproinfo, content::kPropertyRows},
    {"Label_Aproname", Label_Aproname, content::kPropertyRows},
    {"Label_Aproinfo", Label_Aproinfo, content::kPropertyRows},
    {"NoticeInfo", NoticeInfo, kNoticeRows},
};

// Code points of a UTF-8 text; an invalid sequence yields U+FFFD.
std::u32string CodePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        // Unsigned matters here: where plain char is signed, a byte such as 0xEA would be negative
        // and pass the b < 0x80 test as ASCII.
        const unsigned char b = s[i];
        // The lead byte's high bits give the length: 110 starts two bytes, 1110 three, 11110 four.
        // Anything else, such as a stray continuation byte 0x80, gets 0.
        const int len = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        // Decoding stops at the first bad or cut-off sequence, keeping what came before it. A
        // length of 0 must not reach the end of the loop, where i would never advance.
        if (len == 0 || i + len > s.size()) return out + U'\uFFFD';
        // The mask drops the length bits. For EA B0 80 it is 0x0F, leaving 0xA; the two
        // continuation bytes then add six bits each, giving 0x2B0 and finally 0xAC00.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const unsigned char c = s[i + k];
            if ((c >> 6) != 2) return out + U'\uFFFD';
            cp = (cp << 6) | (c & 0x3F);
        }
        out += cp;
        i += len;
    }
    return out;
}

bool IsHangul(char32_t c) {
    // Whole syllables only; a lone jamo lies outside this range and WrittenIn passes over it as it
    // does punctuation.
    return c >= 0xAC00 && c <= 0xD7A3;
}
bool IsKanaOrKanji(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

enum class Script { Korean, Latin, Japanese };

// True when every letter of the text is of the language's script (spaces, digits and
// punctuation may appear in any).
bool WrittenIn(const char* text, Script script) {
    const std::u32string cps = CodePoints(text);
    if (cps.empty()) return false;
    bool any_letter = false;
    for (char32_t c : cps) {
        if (c == U'\uFFFD') return false;
        const bool latin = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        if (IsHangul(c)) {
            if (script != Script::Korean) return false;
            any_letter = true;
        } else if (IsKanaOrKanji(c)) {
            if (script != Script::Japanese) return false;
            any_letter = true;
        } else if (latin) {
            if (script != Script::Latin) return false;
            any_letter = true;
        }
    }
    // A text with no letters fails too: "123" breaks no script rule but proves no language.
    return any_letter;
}

TEST(TextCell, OutsideTheTableGivesEmptyText) {
    struct Case {
        int row, lang;
    };
    // The extreme values need a range check before any index arithmetic, since multiplying INT_MAX
    // by the number of languages would overflow.
    const Case outside[] = {
        {-1, 0},     {content::kPropertyRows, 0}, {0, -1}, {0, 3}, {INT_MIN, 1}, {INT_MAX, 1},
        {1, INT_MAX}};
    for (const Case& c : outside) {
        SCOPED_TRACE(testing::Message() << c.row << "/" << c.lang);
        EXPECT_STREQ(TextCell(Label_Wproname, content::kPropertyRows, c.row, c.lang), "");
        EXPECT_STREQ(WeaponPropertyName(c.row, c.lang), "");
    }
    EXPECT_STREQ(TextCell(nullptr, 5, 0, 0), "");
    EXPECT_STREQ(TextCell(Label_Wproname, content::kPropertyRows, 7, kLangEnglish), "High-Speedy");
    EXPECT_STREQ(TextCell(Label_Wproname, content::kPropertyRows, 0, kLangJapanese), "無属性");
    EXPECT_STREQ(MessageText(50, kLangEnglish), "");
    EXPECT_STREQ(MercenaryName(100, kLangKorean), "");
    EXPECT_STREQ(CritName(15, kLangEnglish), "");
}

TEST(TextCell, EveryCellOfEveryTableIsReadable) {
    for (const TextTable& t : kTextTables) {
        for (int i = 0; i < t.rows * content::kLanguages; ++i) {
            // ASSERT stops the test here, because the next check builds a std::string from the
            // cell and a null pointer would be undefined behaviour.
            ASSERT_NE(t.cells[i], nullptr) << t.name << " cell " << i;
            EXPECT_EQ(CodePoints(t.cells[i]).find(U'\uFFFD'), std::u32string::npos)
                << t.name << " cell " << i;
        }
    }
}

TEST(Messages, OnlyTheUnusedRowsAreEmpty) {
    const std::set<int> empty_rows = {16, 38, 39, 40, 45, 46, 47, 48, 49};
    for (int row = 0; row < content::kMessageRows; ++row) {
        for (int lang = 0; lang < content::kLanguages; ++lang) {
            const bool empty = MessageText(row, lang)[0] == '\0';
            // Works both ways: a listed row must be blank in every language, and any other row
            // must have text in every language.
            EXPECT_EQ(empty, empty_rows.count(row) == 1) << row << "/" << lang;
        }
    }
}

TEST(Texts, KeptExactlyWithTrailingSpacesAndBreaks) {
    struct Case {
        const char* got;
        const char* want;
    };
    const Case cases[] = {
        {ArmourPropertyInfo(1, kLangEnglish), "Frost resistance "},
        {WeaponPropertyInfo(4, kLangEnglish), "Stun an enemy (10% chance) "},
        {WeaponPropertyInfo(1, kLangKorean), "5% 확률로 상대방을 빙결상태로 만듭니다. "},
        {WeaponPropertyInfo(4, kLangJapanese), "5%の確率で敵を気絶状態に作ります"},
        {ArmourPropertyName(4, kLangEnglish), "Subtle"},
        {MessageText(2, kLangEnglish), "Are you sure you want to \nsell the item?"},
        {MessageText(12, kLangEnglish),
         "Mercenary's level cannot\nbe higher than Knight's level. "},
        {MessageText(21, kLangEnglish),
         "If you don't have space \nin your house for items \nyou get, I will keep them \nhere "
         "for a day."},
        {MessageText(33, kLangJapanese), "ゆうしゃ"},
        {MessageText(44, kLangEnglish),
         "At PVP, Knight's level is fixed at 20, and\nthe enhancement of items is fixed under "
         "9."},
        {CritName(8, kLangEnglish), "Power Pusing"},
        {CritInfo(12, kLangEnglish), "Ignore an enemy DEF(30%ATK,3sec)"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.got, c.want);
}

TEST(CritEffects, WeaponEffectsHaveTextsAndSpareRowsAreBlank) {
    for (int row = 0; row < content::kCritEffectRows; ++row) {
        for (int lang = 0; lang < content::kLanguages; ++lang) {
            const bool spare = row >= 13;
            EXPECT_EQ(CritName(row, lang)[0] == '\0', spare) << row << "/" << lang;
            EXPECT_EQ(CritInfo(row, lang)[0] == '\0', spare) << row << "/" << lang;
        }
    }
    for (const WeaponInfo& w : i_WeaponInfo) {
        // crit_effect counts from 1 while rows count from 0: effect 1 reads row 0, and 13 reads
        // row 12, the last with text.
        EXPECT_STRNE(CritName(w.crit_effect - 1, kLangEnglish), "") << w.name_en;
    }
}

TEST(MercenaryNames, ThreeIndependentListsOfDistinctNames) {
    // Indexed by language number, so the order must follow it, and a further language needs an
    // entry here.
    const Script scripts[] = {Script::Korean, Script::Latin, Script::Japanese};
    for (int lang = 0; lang < content::kLanguages; ++lang) {
        // A fresh set for each language, so a name may recur in another language but not within
        // its own list.
        std::set<std::string> seen;
        for (int row = 0; row < content::kMercenaryNameRows; ++row) {
            const char* name = MercenaryName(row, lang);
            EXPECT_TRUE(WrittenIn(name, scripts[lang])) << row << "/" << lang << ": " << name;
            EXPECT_TRUE(seen.insert(name).second) << "repeated name " << name;
        }
    }
}

// Works for any row type with name_ko, name_ja and name_en. The English name need only be
// non-empty; its script is not checked.
template <class Row, size_t N>
void ExpectNamesInTheirScripts(const std::array<Row, N>& table) {
    for (size_t row = 0; row < N; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(WrittenIn(table[row].name_ko, Script::Korean)) << table[row].name_ko;
        EXPECT_TRUE(WrittenIn(table[row].name_ja, Script::Japanese)) << table[row].name_ja;
        EXPECT_STRNE(table[row].name_en, "");
    }
}

TEST(EquipmentNames, KoreanAndJapaneseNamesAreInTheirScripts) {
    ExpectNamesInTheirScripts(i_WeaponInfo);
    ExpectNamesInTheirScripts(i_ArmorInfo);
    ExpectNamesInTheirScripts(i_HeadInfo);
}

TEST(RowName, PicksTheLanguageCell) {
    EXPECT_STREQ(RowName(i_ArmorInfo[0], kLangEnglish), "Chain mail");
    EXPECT_STREQ(RowName(i_ArmorInfo[0], kLangKorean), i_ArmorInfo[0].name_ko);
    EXPECT_STREQ(RowName(i_ArmorInfo[0], kLangJapanese), i_ArmorInfo[0].name_ja);
    // An unknown language must give an empty string, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(RowName(i_ArmorInfo[0], 3), "");
    EXPECT_STREQ(RowName(i_ArmorInfo[0], -1), "");
}

}  // namespace
