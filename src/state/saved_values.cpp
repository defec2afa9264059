#include "state/saved_values.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "state/base64.h"

std::string DecimalText(int64_t value) {
    return std::to_string(value);
}

int DecimalTextValue(std::string_view text) {
    // strtoll needs a terminated string and stops at an embedded NUL, as the C reading did.
    const std::string terminated(text);
    const long long wide = std::strtoll(terminated.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
}

int64_t DecimalText64Value(std::string_view text) {
    // strtoll clamps to the 64-bit range by itself.
    const std::string terminated(text);
    return std::strtoll(terminated.c_str(), nullptr, 10);
}

bool HoldsDecimal(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    std::strtoll(terminated.c_str(), &end, 10);
    return end != terminated.c_str();
}

std::string Base64Decimal(int value) {
    return base64_encode(DecimalText(value));
}

int Base64DecimalValue(std::string_view stored) {
    return DecimalTextValue(base64_decode(stored));
}
