#pragma once

#include <array>

#include "content/table_sizes.h"

// One armour row, ordered by rank; "armor%d.png" and "armor%d_1.png" are row + 1.
struct ArmorInfo {
    int rank;     // 1-5
    int price;    // shop price in gold
    int defence;  // base defence
    int weight;   // speed factor of the wearer is 12 / (5 + 3 * weight)
    const char* name_ko;
    const char* name_en;
    const char* name_ja;
};

extern const std::array<ArmorInfo, content::kArmorRows> i_ArmorInfo;

// The row, or nullptr when `row` is outside the table.
const ArmorInfo* ArmorRow(int row);
