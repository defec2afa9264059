/*
 * Builds the lobby's texts and picture names and times its searches, from its arguments alone.
 * Out-of-range values are clamped or give an empty name.
 */
#include "encounters/duel_lobby_rules.h"

#include <algorithm>

#include "content/numbered_text.h"

namespace {

constexpr int kLastProperty = 7;

std::string MarkFile(const char* pattern, int property) {
    if (property < 1 || property > kLastProperty) return "";
    return NumberedText(pattern, property);
}

}  // namespace

std::string DuelRankText(int rank, int wins) {
    const int shown = std::max(0, wins);
    return NumberedText(shown < 2 ? "Rank %d\n%d Win" : "Rank %d\n%d Wins", rank, shown);
}

std::string DuelItemText(const std::string& name, int enhance) {
    // An enhancement of 12 shows as +9.
    return name + " +" + std::to_string(std::clamp(enhance, 0, kDuelMaxEnhance));
}

std::string WeaponMarkFile(int property) {
    return MarkFile("mark_sword0%d.png", property);
}

std::string ArmourMarkFile(int property) {
    return MarkFile("mark_armor0%d.png", property);
}

bool DuelSearchDue(int frame, bool opponentShown) {
    // Frame 0 needs its own test because 0 % 330 is also 0; searches fall on frames 330, 660 and
    // so on.
    return !opponentShown && frame > 0 && frame % kDuelSearchFrames == 0;
}
