#include "app/echo_word.h"

#include <cstdint>

namespace {

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when the byte there does
// not start one (stray continuation, cut-off sequence, overlong form, surrogate, beyond
// U+10FFFF).
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

void AppendEscaped(std::string& out, uint8_t byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

std::string EchoWord(std::string_view word) {
    std::string out;
    size_t at = 0;
    size_t shown = 0;
    while (at < word.size() && shown < kEchoedCharacters) {
        const size_t length = SequenceLength(word, at);
        const auto lead = static_cast<uint8_t>(word[at]);
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            AppendEscaped(out, lead);
            at += 1;
        } else {
            out.append(word.substr(at, length));
            at += length;
        }
        ++shown;
    }
    if (at < word.size()) out += "...";
    return out;
}
