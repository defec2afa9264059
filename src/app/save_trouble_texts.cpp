/*
 * Looks up the fixed headline and quit hint shown when a save fails, in tables indexed directly by
 * the enum values.
 */
#include "app/save_trouble_texts.h"

namespace {

// Korean, English, Japanese, as the game's text tables keep them.
constexpr const char* kHeadlines[2][3] = {
    {"저장된 게임을 열 수 없어 게임을 끝냅니다.",
     "The saved game cannot be used, so the game ends.",
     "セーブデータを開けないため、ゲームを終了します。"},
    {"게임이 저장되지 않고 있습니다. 계속 다시 시도합니다.",
     "The game is not being saved. It keeps trying.",
     "ゲームがセーブされていません。セーブを続けて試みます。"},
};

constexpr const char* kQuitHints[3] = {"(아무 키나 누르면 끝납니다)", "(press any key to quit)",
                                       "(何かキーを押すと終了します)"};

}  // namespace

std::string SaveTroubleQuitHint(engine::Language language) {
    return kQuitHints[static_cast<int>(language)];
}

// Neither index is checked: Refused is row 0 and StoppedSaving row 1, so a new SaveTrouble value
// needs its own row in the same position.
std::string SaveTroubleHeadline(SaveTrouble trouble, engine::Language language) {
    return kHeadlines[static_cast<int>(trouble)][static_cast<int>(language)];
}
