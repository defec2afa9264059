#pragma once

#include <string>
#include <vector>

namespace desktop {

// The modules of a Code 128 symbol for a string of digits, left to right, true for a bar:
// start, data, check symbol and stop, without the quiet zones. Pairs of digits go in code
// set C; an odd digit count puts its last digit in code set B. Empty for an empty text or
// one with anything but the digits 0-9.
std::vector<bool> code128Digits(const std::string& digits);

}  // namespace desktop
