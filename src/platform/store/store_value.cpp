#include "platform/store/store_value.h"

#include <cctype>
#include <climits>
#include <cstdint>

namespace storage {

int leadingDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a magnitude that stops growing just past the int range, so long digit
    // runs cannot overflow and still clamp to the right end.
    const int64_t limit = static_cast<int64_t>(INT_MAX) + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (magnitude <= limit) magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (negative) return magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

int storeValueAsInt(const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    return leadingDecimal(std::get<std::string>(value));
}

std::string storeValueAsString(const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

}  // namespace storage
