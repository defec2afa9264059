/*
 * Formats a float with std::to_chars, which gives the shortest round-trip text when no precision
 * is passed.
 */
#include "state/shortest_text.h"

#include <charconv>

std::string ShortestText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return "0";
    return std::string(text, end);
}
