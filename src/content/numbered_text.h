#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

// A picture name or a short display text with numbers put into its printf pattern
// ("mob%d_%d_%d.png", "%02d:%02d"). Only ints go in, one per conversion, so a pattern and
// its numbers cannot disagree in type; a number outside the pictures' range simply gives a
// name with no picture.
template <class... Ints>
std::string NumberedText(const char* pattern, Ints... numbers) {
    static_assert(sizeof...(Ints) > 0 && (std::is_same_v<Ints, int> && ...),
                  "a pattern takes one or more int numbers");
    char text[96];
    std::snprintf(text, sizeof text, pattern, numbers...);
    return text;
}
