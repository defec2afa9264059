/*
 * Fills a scanned number to 13 digits, splits it and reads an encounter off the result. MixShift
 * has to be taken from the unmixed digits, because MixDigits overwrites the array it is given. The
 * readers after that work on the mixed array and change nothing. Only MixDigits and TakeFromBudget
 * write through their arguments, so the order of calls matters just for those two.
 */
#include "encounters/barcode_encounter.h"

#include <cstdio>

#include "content/monsters.h"

namespace {

// The slot formulas pick their digits by index; one row per slot.
struct SlotDigits {
    int selector_add, selector_a, selector_b, selector_c;  // (Da + Db * Dc * Dd) mod 48
    int value_add, value_a, value_b, value_c, value_d;     // De + Df * Dg * Dh * Di
};
constexpr SlotDigits kSlotDigits[kEncounterSlots] = {
    {10, 0, 3, 6, 0, 3, 4, 5, 8},
    {11, 1, 4, 7, 1, 6, 7, 8, 9},
    {12, 2, 5, 8, 2, 0, 1, 3, 10},
};

constexpr int kSelectorRange = 48;

int PositiveModulo(int64_t value, int modulus) {
    // C++ gives the remainder the sign of the dividend, so -1 with modulus 48 leaves -1 here and
    // becomes 47 below.
    const int64_t r = value % modulus;
    return static_cast<int>(r < 0 ? r + modulus : r);
}

int64_t PowerOfTen(int exponent) {
    int64_t p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

}  // namespace

int64_t FillBarcode(int64_t number) {
    const int64_t n = number < 0 ? 0 : number;
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(n));
    if (length >= kBarcodeDigits) return n;
    if (length >= 9) {
        // 9-12 digits: the last 13 - length digits are repeated.
        const int64_t tail = PowerOfTen(kBarcodeDigits - length);
        // 1234567890 has 10 digits, so tail is 1000 and the result is 1234567890890.
        return n * tail + n % tail;
    }
    // 1-8 digits: fives up to nine digits, then the last four digits once more.
    const int fives = 9 - length;
    // 42 takes seven fives to become 425555555, then 5555 follows: 4255555555555. Zero counts as
    // one digit and gives 555555555555, whose missing thirteenth digit reads as a leading 0.
    int64_t x = n * PowerOfTen(fives);
    int64_t padding = 0;
    for (int i = 0; i < fives; ++i) padding = padding * 10 + 5;
    x += padding;
    return x * 10000 + x % 10000;
}

BarcodeDigitArray BarcodeDigitsOf(int64_t filled) {
    BarcodeDigitArray digits{};
    int64_t rest = filled < 0 ? 0 : filled;
    for (int i = kBarcodeDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<int>(rest % 10);
        rest /= 10;
    }
    return digits;
}

int MixShift(const BarcodeDigitArray& d) {
    const int sum = 3 * (d[2] + d[5] + d[9] + d[12]) + 2 * (d[0] + d[3] + d[7] + d[10]) +
                    4 * (d[1] + d[4] + d[6] + d[8] + d[11]);
    return sum % kBarcodeDigits;
}

void MixDigits(BarcodeDigitArray& digits, int shift) {
    const int k = PositiveModulo(shift, kBarcodeDigits);
    // With k = 3, places 0-9 receive old digits 3-12, and places 10-12 then read places 0-2, which
    // already hold old digits 3-5. Old digits 0-2 are lost; copying the array first would change
    // every encounter with a nonzero shift.
    for (int i = 0; i < kBarcodeDigits; ++i) digits[i] = digits[(k + i) % kBarcodeDigits];
}

int RankBudget(const BarcodeDigitArray& d) {
    const int weighted = (d[2] + d[3] + d[7] + d[9]) * 3 +
                         (d[0] + d[4] + d[6] + d[11] + d[12]) * 2 + (d[1] + d[5] + d[8] + d[10]);
    return weighted % 15 + 1;
}

int SlotSelector(const BarcodeDigitArray& d, int slot) {
    if (slot < 0 || slot >= kEncounterSlots) return 0;
    const SlotDigits& s = kSlotDigits[slot];
    // The sum reaches at most 9 + 729 = 738. For slot 0 with digits 7, 2, 5 and 9 it is 7 + 90 =
    // 97, which gives selector 1.
    return (d[s.selector_add] + d[s.selector_a] * d[s.selector_b] * d[s.selector_c]) %
           kSelectorRange;
}

int SlotRowValue(const BarcodeDigitArray& d, int slot) {
    if (slot < 0 || slot >= kEncounterSlots) return 0;
    const SlotDigits& s = kSlotDigits[slot];
    // Not reduced here: the value runs from 0 to 9 + 6561 = 6570, so it is not yet a row index.
    return d[s.value_add] + d[s.value_a] * d[s.value_b] * d[s.value_c] * d[s.value_d];
}

int DailyKindOf(int selector) {
    const int x = PositiveModulo(selector, kSelectorRange);
    // Of the 48 selectors, 29 give no bonus, 9 gold, 7 experience and 3 attack.
    if (x <= 28) return 0;
    if (x <= 37) return 1;
    if (x <= 44) return 2;
    return 3;
}

float DailyFactor(int r) {
    const float step = static_cast<float>(r) * 0.1f;
    return static_cast<float>(1.1 + static_cast<double>(step));
}

DailyBonus RollDailyBonus(const BarcodeDigitArray& d, int month, int day) {
    DailyBonus bonus;
    bonus.kind =
        DailyKindOf(PositiveModulo(d[10] + d[2] * d[4] * d[6] * month + day, kSelectorRange));
    // Month and day swap roles compared with the kind. The factor is worked out even when the kind
    // is 0.
    bonus.effect = DailyFactor(PositiveModulo(day * d[3] * d[5] * d[7] + month, 10));
    return bonus;
}

int TakeFromBudget(int& budget, int wanted) {
    // A budget of 10 asked for 7 and then 5 gives 7 and then 3, and ends at 0.
    if (budget >= wanted) {
        budget -= wanted;
        return wanted;
    }
    const int rest = budget > 0 ? budget : 0;
    budget = 0;
    return rest;
}
