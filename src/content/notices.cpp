/*
 * Stores the trade notices as flat language triples, handed out only through a bounds-checked
 * lookup.
 */
#include "content/notices.h"

#include "content/text_cell.h"

// clang-format off
const char* const NoticeInfo[kNoticeRows * content::kLanguages] = {
    // 0
    "골드가 가득 차서\n더 받을 수 없습니다.",
    "Your purse is full:\nyou cannot hold more gold.",
    "ゴールドがいっぱいで\nこれ以上受け取れません。",
    // 1
    "보관 기간이 끝나\n아이템이 사라졌습니다.",
    "The item's day in the box\nis over: it is gone.",
    "保管期間が終わり\nアイテムがなくなりました。",
};
// clang-format on

const char* NoticeText(int row, int lang) {
    // Row 1 in English (1) reads element 1 * 3 + 1 = 4; row 2 gives "".
    return TextCell(NoticeInfo, kNoticeRows, row, lang);
}
