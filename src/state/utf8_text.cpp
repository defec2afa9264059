#include "state/utf8_text.h"

#include <cstdint>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
    int length;          // bytes in the whole sequence; 0 for a byte that cannot start one
    uint8_t secondLow;   // allowed range of the second byte, which rules out overlong forms,
    uint8_t secondHigh;  // surrogates and code points above U+10FFFF
};

LeadByte classify(uint8_t b) {
    if (b >= 0x01 && b <= 0x7F) return {1, 0, 0};
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};  // NUL, continuation bytes, C0, C1, F5-FF
}

bool isContinuation(uint8_t b) {
    return b >= 0x80 && b <= 0xBF;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes, size_t maxBytes) {
    std::string out;
    size_t i = 0;
    while (i < bytes.size()) {
        const LeadByte lead = classify(static_cast<uint8_t>(bytes[i]));
        size_t taken = 1;  // bytes of a valid sequence, or of the ill-formed part to replace
        bool valid = lead.length != 0;
        if (lead.length > 1) {
            for (int k = 1; k < lead.length; ++k) {
                if (i + k >= bytes.size()) {
                    valid = false;
                    break;
                }
                const uint8_t b = static_cast<uint8_t>(bytes[i + k]);
                const bool fits =
                    k == 1 ? (b >= lead.secondLow && b <= lead.secondHigh) : isContinuation(b);
                if (!fits) {
                    valid = false;
                    break;
                }
                ++taken;
            }
        }
        const std::string_view piece = valid ? bytes.substr(i, taken) : kReplacement;
        if (out.size() + piece.size() > maxBytes) break;
        out += piece;
        i += taken;
    }
    return out;
}
