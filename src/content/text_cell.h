#pragma once

// Every text table is a flat array of (Korean, English, Japanese) triples: the cell for
// language L of row r is element r * 3 + L.

// Language index of a text cell, the same numbers as engine::Language.
inline constexpr int kLangKorean = 0;
inline constexpr int kLangEnglish = 1;
inline constexpr int kLangJapanese = 2;

// The cell of `row` in `lang`, or "" when the row or the language lies outside the table.
// Rows come from saves and from the host, so no caller may index a text table directly.
const char* TextCell(const char* const* table, int rows, int row, int lang);

// The name cell of a table row that carries name_ko / name_en / name_ja, or "" for a language
// outside 0-2.
template <class Row>
const char* RowName(const Row& r, int lang) {
    switch (lang) {
        case kLangKorean:
            return r.name_ko;
        case kLangEnglish:
            return r.name_en;
        case kLangJapanese:
            return r.name_ja;
        default:
            return "";
    }
}
