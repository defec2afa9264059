#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How single values are written into the settings store's strings, and how they are read
// back whatever the string holds (the save file belongs to the player, who may edit it).

// Decimal text of a 64-bit value, "-5" style.
std::string DecimalText(int64_t value);

// Reads like the C library's decimal conversion: leading white space, an optional sign, then
// digits up to the first non-digit; no digits read 0. The value is 32-bit: anything beyond
// the int range is clamped to INT_MIN / INT_MAX instead of being undefined.
int DecimalTextValue(std::string_view text);

// The same reading at the full 64 bits, as the time values are written: clamped to the
// 64-bit range; no digits read 0.
int64_t DecimalText64Value(std::string_view text);
// Whether the text holds a number at all (after leading white space, an optional sign and
// at least one digit); text, or an empty value, does not.
bool HoldsDecimal(std::string_view text);

// The money values: decimal text, then Base64.
std::string Base64Decimal(int value);
int Base64DecimalValue(std::string_view stored);
