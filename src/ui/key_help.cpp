/*
 * Holds the keyboard help as one four-line string per language and hands out the one asked for.
 */
#include "ui/key_help.h"

namespace {

// Plain ASCII punctuation: the bitmap font and both TrueType fonts have it.
constexpr const char* kKeyHelp[3] = {
    "Esc: 뒤로   Space, P: 일시정지   1 2 3: 속도\n"
    "H: 회복   S: 스킬   Enter: 예 / 확인\n"
    "화살표, Page Up/Down: 목록 이동\n"
    "F11: 전체 화면   Ctrl+Q: 종료",
    "Esc: back   Space or P: pause   1 2 3: speed\n"
    "H: heal   S: skill   Enter: yes or OK\n"
    "Arrows, Page Up/Down: scroll a list\n"
    "F11: full screen   Ctrl+Q: quit",
    "Esc: 戻る   Space, P: 一時停止   1 2 3: 速度\n"
    "H: 回復   S: スキル   Enter: はい / OK\n"
    "矢印, Page Up/Down: リストを動かす\n"
    "F11: 全画面   Ctrl+Q: 終了",
};

}  // namespace

const char* KeyHelpText(int lang) {
    // An index outside 0 to 2 falls back to English: -1 and 3 both give entry 1.
    return kKeyHelp[lang >= 0 && lang < 3 ? lang : 1];
}
