/*
 * Holds the panels' wording as one constant table per language and hands out references to it. A
 * caller picks a table with overlayWords, then reads its fields directly or passes it to scanHow
 * and storeQuestion, which choose the lines for the build and fill in the purchase question. The
 * tables are constants with static lifetime, so the references and line pointers stay valid for
 * the whole run.
 */
#include "platform/desktop/overlay_words.h"

#include <cstdio>

namespace desktop {
namespace {

// The strings are matched to OverlayWords by position alone. Two swapped neighbours still compile
// and show up under the wrong heading, so a new field has to be added at the same place in all
// three tables.
constexpr OverlayWords kKorean{
    "카메라",
    "친구의 결투 카드",
    "화면 없음",
    "카메라를 켜는 중...",
    "바코드를 카메라에 비춰 주세요.",
    "카메라를 찾을 수 없습니다.",
    {"바코드 숫자를 입력하고 Enter를 누르거나,",
     "바코드 사진을 여기에 놓으세요 (경로 입력도 됩니다)."},
    {"카드 사진을 여기에 놓거나 (경로 입력도 됩니다),",
     "바코드 아래의 결투 코드를 입력하고 Enter를 누르세요."},
    {"바코드 숫자를 입력하고 Enter를 누르거나,",
     "바코드 사진을 여기에 놓으세요 (아래 버튼으로 골라도 됩니다)."},
    {"카드 사진을 여기에 놓거나 (아래 버튼으로 골라도 됩니다),",
     "바코드 아래의 결투 코드를 입력하고 Enter를 누르세요."},
    "Enter: 보내기    Esc: 카메라 닫기",
    "Enter: 보내기    Esc: 대신 이 컴퓨터의 순위표에서 찾기",
    "읽은 코드 ",
    ": 상품 번호가 아닙니다.",
    ": 결투 카드가 아닙니다.",
    "숫자는 18자리까지입니다.",
    "상점",
    "AP 포션 %d개를 %s에 구매할까요?",
    "(가상 구매입니다: 요금은 청구되지 않습니다)",
    "구매 (Enter)",
    "취소 (Esc)",
};

constexpr OverlayWords kEnglish{
    "Camera",
    "A friend's duel card",
    "no picture",
    "Starting the camera...",
    "Hold a barcode up to the camera.",
    "",
    {"Or type the barcode's digits and press Enter,",
     "or drop a picture of a barcode here (or type its path)."},
    {"Or drop the picture of the card here (or type its path),",
     "or type the duel code under its barcode and press Enter."},
    {"Or type the barcode's digits and press Enter,",
     "or drop a picture of a barcode here (or pick one below)."},
    {"Or drop the picture of the card here (or pick one below),",
     "or type the duel code under its barcode and press Enter."},
    "Enter: send    Esc: close the camera",
    "Enter: send    Esc: search the local leaderboard instead",
    "The camera read ",
    ": no product number.",
    ": no duel card.",
    "At most 18 digits.",
    "Store",
    "Buy %d AP potions for %s?",
    "(a simulated purchase: nothing is charged)",
    "Buy (Enter)",
    "Cancel (Esc)",
};

constexpr OverlayWords kJapanese{
    "カメラ",
    "友達の決闘カード",
    "映像なし",
    "カメラを起動しています...",
    "バーコードをカメラにかざしてください。",
    "カメラが見つかりません。",
    {"バーコードの数字を入力してEnterを押すか、",
     "バーコードの画像をここにドロップしてください（パス入力も可）。"},
    {"カードの画像をここにドロップするか（パス入力も可）、",
     "バーコードの下の決闘コードを入力してEnterを押してください。"},
    {"バーコードの数字を入力してEnterを押すか、",
     "バーコードの画像をここにドロップしてください（下のボタンでも可）。"},
    {"カードの画像をここにドロップするか（下のボタンでも可）、",
     "バーコードの下の決闘コードを入力してEnterを押してください。"},
    "Enter: 送信    Esc: カメラを閉じる",
    "Enter: 送信    Esc: 代わりにローカルランキングを探す",
    "読み取ったコード ",
    ": 商品番号ではありません。",
    ": 決闘カードではありません。",
    "数字は18桁までです。",
    "ストア",
    "APポーション%d個を%sで購入しますか？",
    "（購入のシミュレーションです：請求はありません）",
    "購入 (Enter)",
    "キャンセル (Esc)",
};

}  // namespace

// English leaves the switch by break and shares the final return, which also catches a value
// outside the enumerators.
const OverlayWords& overlayWords(engine::Language language) {
    switch (language) {
        case engine::Language::Korean:
            return kKorean;
        case engine::Language::Japanese:
            return kJapanese;
        case engine::Language::English:
            break;
    }
    return kEnglish;
}

// Returns the first of two consecutive lines, so a caller may index 0 and 1 and nothing further.
const char* const* scanHow(const OverlayWords& words, bool card) {
#ifdef __EMSCRIPTEN__
    return card ? words.cardHowInBrowser : words.scanHowInBrowser;
#else
    return card ? words.cardHow : words.scanHow;
#endif
}

// The table's string is the format itself, so each translation must keep one %d before one %s.
// With 5 and "$1" the English table gives "Buy 5 AP potions for $1?". The price must not be null.
std::string storeQuestion(const OverlayWords& words, int potions, const char* price) {
    char text[160];
    // The buffer bounds the result to 159 bytes and a terminator; these are UTF-8 bytes, and a
    // Korean or Japanese character here takes three.
    std::snprintf(text, sizeof text, words.storeQuestion, potions, price);
    return text;
}

}  // namespace desktop
