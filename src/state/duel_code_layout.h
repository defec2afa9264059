#pragma once

#include <cstdint>

// Where each field sits in a duel code, digit 0 the least significant: helmet enhance,
// property, row + 1 (3 digits); armour the same; weapon enhance, property, row + 1 (2
// digits); wins (4 digits). The encoder (state/duel_code.h) and the reader
// (encounters/duel_code_reader.h) both work from this one table, so a code always reads back
// as it was written.

struct DuelItemDigits {
    int kind;                  // 1 weapon, 2 armour, 3 helmet
    int64_t enhance_divisor;   // one digit
    int64_t property_divisor;  // one digit
    int64_t row_divisor;       // where row + 1 starts
    int64_t row_modulus;       // how many values its digits hold
    int fallback_row;          // what a place holding no valid item is coded and read as
};

// The fallback is the new game's item of each place: a damaged or missing item must never
// make a knight stronger than a fresh one (helmet row 0 is a rank-5 helmet).
inline constexpr DuelItemDigits kDuelHelmetDigits = {3, 1, 10, 100, 1000, 3};
inline constexpr DuelItemDigits kDuelArmourDigits = {2, 100'000, 1'000'000, 10'000'000, 1000, 0};
inline constexpr DuelItemDigits kDuelWeaponDigits = {
    1, 10'000'000'000, 100'000'000'000, 1'000'000'000'000, 100, 0};
inline constexpr int64_t kDuelWinsDivisor = 100'000'000'000'000;

inline constexpr int kDuelMaxEnhance = 9;      // one digit
inline constexpr int kDuelMaxReadWins = 9999;  // four digits
// The code travels as a double. With at most 89 wins every code stays below 2^53 and so
// arrives exactly; the stored wins go on counting past it.
inline constexpr int kDuelMaxCodedWins = 89;
