#pragma once

#include <array>
#include <cstdint>

#include "content/scan_groups.h"

// How a scanned number becomes an encounter: it is filled to a 13-digit number, its digits
// are mixed, and the mixed digits are read off as a rank budget, three (group, row) slots and
// a daily bonus. Everything is integer arithmetic on the number alone, so a barcode always
// summons the same monsters for the same tier and date.
//
// A negative number reads as 0: the host only ever sends digit strings (its entry point
// already drops anything negative, NaN or infinite, leaving the 0 the hub put there before
// the camera opened), so a negative value can only be a fault, and 0 is what an empty read
// gives. Numbers of 13 digits or more are kept as they are; only their lowest 13 digits are
// read.

inline constexpr int kBarcodeDigits = 13;
inline constexpr int kEncounterSlots = 3;

using BarcodeDigitArray = std::array<int, kBarcodeDigits>;  // [0] the most significant

// The filled number P (a negative number counts as 0).
int64_t FillBarcode(int64_t number);
// The lowest 13 decimal digits of P >= 0, most significant first.
BarcodeDigitArray BarcodeDigitsOf(int64_t filled);
// The shift k = S mod 13 of the weighted digit sum.
int MixShift(const BarcodeDigitArray& digits);
// Overwrites digit i with the value now stored at (k + i) mod 13, for i = 0..12 in turn, so
// the tail repeats already rewritten digits rather than rotating the old ones.
void MixDigits(BarcodeDigitArray& digits, int shift);

// The rank budget 1-15 of the mixed digits.
int RankBudget(const BarcodeDigitArray& mixed);
// Slot k's group selector 0-47 and row value.
int SlotSelector(const BarcodeDigitArray& mixed, int slot);
int SlotRowValue(const BarcodeDigitArray& mixed, int slot);

// The bonus kind 0 none, 1 gold, 2 experience, 3 attack of a selector 0-47 (modulo 48).
int DailyKindOf(int selector);

struct DailyBonus {
    int kind = 0;
    float effect = 0.0f;  // 1.1 ... 2.0
};
// The bonus the mixed digits give on local month 1-12, day 1-31.
DailyBonus RollDailyBonus(const BarcodeDigitArray& mixed, int month, int day);
// The factor 1.1 + 0.1 r for r 0-9: r * 0.1 in single precision, 1.1 added in double
// precision, the sum kept in single precision (the floats nearest 1.1 ... 2.0).
float DailyFactor(int r);

// Takes a slot's group from the budget: the wanted group when the budget covers it, else
// whatever is left (possibly 0, an empty slot), which empties the budget.
int TakeFromBudget(int& budget, int wanted);
