/*
 * Picks one string out of a flat three-language table, giving "" instead of null or an
 * out-of-range read.
 */
#include "content/text_cell.h"

#include "content/table_sizes.h"

const char* TextCell(const char* const* table, int rows, int row, int lang) {
    if (table == nullptr || row < 0 || row >= rows) return "";
    if (lang < 0 || lang >= content::kLanguages) return "";
    const char* cell = table[row * content::kLanguages + lang];
    return cell ? cell : "";
}
