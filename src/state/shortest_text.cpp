#include "state/shortest_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no floating-point to_chars: the fewest significant
// digits that read back as the same float, in printf's shortest form.
std::string ShortestText(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}
#else
std::string ShortestText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return "0";
    return std::string(text, end);
}
#endif
