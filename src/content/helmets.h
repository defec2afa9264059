#pragma once

#include <array>

#include "content/table_sizes.h"

// One helmet row (helmets, hair styles, ribbons and hats); "helm%d.png" and "helm%d_1.png"
// are row + 1. Rows are not sorted by rank.
struct HeadInfo {
    int rank;      // 1-5
    int price;     // shop price in gold
    int critical;  // critical chance points
    int hp_bonus;  // the wearer's hit points are multiplied by hp_bonus / 30 + 1
    int reserved;  // always 0
    const char* name_ko;
    const char* name_en;
    const char* name_ja;
};

extern const std::array<HeadInfo, content::kHeadRows> i_HeadInfo;

// The row, or nullptr when `row` is outside the table.
const HeadInfo* HeadRow(int row);

// 1 when the helmet row is worn over the knight's own hair, so "hair%d_1.png" (row + 1) is
// drawn too; 0 for every other row, including rows outside the table.
int Item_isHair(int row);
