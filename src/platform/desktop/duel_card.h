#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace desktop {

// A printable duel card: the player's duel code as a Code 128 barcode (digits only, so any
// camera app and the desktop's camera overlay read it back), with the knight's name and
// rank printed under it for the friend who is shown it.
struct DuelCard {
    int64_t code = 0;  // 0 .. 10^18 - 1
    std::string name;  // UTF-8
    int64_t rank = 0;
};

inline constexpr int kDuelCardWidth = 600;
inline constexpr int kDuelCardHeight = 300;

// Writes the card as a PNG. The texts use the game's TrueType fonts from `fontFolder`
// (Hangul in the Korean one, everything else in the Japanese one, which carries Latin as
// well). False with a one-line reason when the code is out of range, a font or the file
// cannot be used.
bool writeDuelCard(const DuelCard& card, const std::filesystem::path& fontFolder,
                   const std::filesystem::path& file, std::string& error);

// True when a reading is a duel card's: a Code 128 of 1 to 18 digits.
bool isDuelCardReading(const std::string& format, const std::string& text);

}  // namespace desktop
