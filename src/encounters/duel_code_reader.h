#pragma once

#include <cstdint>

#include "state/knight_loadout.h"

// Reading a friend's duel code back into his knight (state/duel_code.h builds the code;
// both follow state/duel_code_layout.h).
//
// A code can arrive damaged: edited, from an older version that wrote 90 wins or more (such
// a code no longer fits a double's 53 bits exactly, and rounding can carry into the helmet's
// digits). Such a code is still read, part by part: an item whose row does not name a row of
// its table or whose property is not 0-7 reads as the new game's item of that place (weapon
// row 0, armour row 0, helmet row 3) without property or enhancement, which is also how the
// encoder writes an item it cannot code. A negative code reads every item that way. Wins
// read from the top digits are held to 0-9999. `valid` tells whether nothing had to be
// replaced.

inline constexpr int64_t kDuelCodeLimit = 1'000'000'000'000'000'000LL;  // 18 digits

struct DecodedDuelCode {
    int64_t code = 0;
    KnightLoadout loadout;
    int wins = 0;
    bool valid = false;
};

DecodedDuelCode DecodeDuelCode(int64_t code);

// A code received as a double, truncated to an integer; NaN, infinities and negative values
// give -1 (read as damaged), values beyond the 64-bit range the largest code that still fits.
int64_t DuelCodeFromDouble(double code);
