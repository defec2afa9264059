#include "ui/popup_catalogue.h"

#include <iterator>

#include "content/notices.h"

namespace {

constexpr PopupKindInfo kKinds[] = {
    {1, 2, false},    // sell the item?
    {2, 3, false},    // add a slot with gold?
    {3, 4, false},    // add a slot with an AP potion?
    {4, 5, true},     // all slots are full
    {5, 6, false},    // enter the random dungeon?
    {6, 35, false},   // exit game
    {7, 7, false},    // use an AP potion?
    {8, 8, false},    // not enough AP: to the shop?
    {9, 9, false},    // not enough AP potions: to the shop?
    {10, 10, false},  // not enough gold: to the shop?
    {11, 11, false},  // replace the hired mercenary?
    {12, 12, true},   // a mercenary cannot outrank the knight
    {13, 13, true},   // level up
    {14, 14, true},   // barcode not recognised
    {15, 15, true},   // every chapter cleared
    {17, 17, true},   // 10 AP recovered
    {18, 36, false},  // rate the game?
    {19, 37, false},  // sell the item? (asked again for a rare one)
    {23, 43, true},   // no opponent found
    {kPurseFullKind, 0, true, kNoticePurseFull},
    {kBoxItemExpiredKind, 0, true, kNoticeBoxItemExpired},
};

}  // namespace

const PopupKindInfo* FindPopupKind(int kind) {
    for (const PopupKindInfo& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

const PopupKindInfo* PopupKinds(int& count) {
    count = int(std::size(kKinds));
    return kKinds;
}
