/*
 * Maps drawn numbers to an item kind, a rank and a table row, and decides how a box is paid for.
 * RowsOfRank gives the range for a row draw and NthRowOfRank turns that draw into the row. Nothing
 * is kept between calls.
 */
#include "economy/gacha_draw.h"

#include "economy/item_tables.h"
#include "economy/shop_prices.h"

namespace {

// Upper bounds (exclusive) of the draw for ranks 1-5; a bound of 0 means the box never
// gives that rank, and a box's last bound is 1000.
constexpr int kRankBounds[kGachaBoxes][kItemRanks] = {
    {300, 700, 970, 1000, 0},  // Bronze
    {0, 0, 500, 850, 1000},    // Gold
};

// Probes row numbers upwards from 0, so the count ends at the first one IsItemRow rejects.
int TableRows(int kind) {
    int rows = 0;
    while (IsItemRow(kind, rows)) ++rows;
    return rows;
}

}  // namespace

int GachaKindOfDraw(int r) {
    // Adding 100 lifts a negative remainder into range: -1 becomes 99.
    r = ((r % 100) + 100) % 100;
    if (r < 60) return kItemWeapon;
    if (r < 80) return kItemArmour;
    return kItemHelmet;
}

int GachaRankOfDraw(int box, int r) {
    if (box != kBronzeGachaBox && box != kGoldGachaBox) return 0;
    r = ((r % 1000) + 1000) % 1000;
    // A Gold draw of 500 is not below 0, 0 or 500 but is below 850, so it gives rank 4.
    for (int rank = 1; rank <= kItemRanks; ++rank)
        if (r < kRankBounds[box][rank - 1]) return rank;
    return 0;
}

int RowsOfRank(int kind, int rank) {
    int n = 0;
    const int rows = TableRows(kind);
    for (int row = 0; row < rows; ++row)
        if (ItemRank(kind, row) == rank) ++n;
    return n;
}

int NthRowOfRank(int kind, int rank, int k) {
    if (k < 0) return -1;
    const int rows = TableRows(kind);
    // k drops only on rows of the wanted rank, because && skips the decrement on the others.
    for (int row = 0; row < rows; ++row)
        if (ItemRank(kind, row) == rank && k-- == 0) return row;
    return -1;
}

GachaPayment GachaPaymentFor(int box, int secondsLeft, int gold, int potions) {
    if (secondsLeft <= 0) return GachaPayment::Free;
    if (box == kBronzeGachaBox)
        return gold >= kBronzeBoxGold ? GachaPayment::Gold : GachaPayment::TooPoor;
    if (box == kGoldGachaBox)
        return potions >= kGoldBoxPotions ? GachaPayment::Potions : GachaPayment::TooPoor;
    return GachaPayment::TooPoor;
}
