/*
 * Converts between raw bytes and Base64 text, three bytes to four characters. Both directions
 * gather their bits in a group of up to 24 and share one alphabet: encoding indexes it directly,
 * decoding goes through a reverse table built from it at compile time. Neither function keeps
 * state between calls or reports an error.
 */
#include "state/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> makeReverseTable() {
    std::array<int, 256> table{};
    // Starting from "not in the alphabet" gives all 256 byte values an entry, so the decoder needs
    // no range check. Without this fill, unknown bytes would read 0, the value of "A".
    for (int& v : table) v = kNotInAlphabet;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> kReverse = makeReverseTable();

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                   << 8 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return out;

    // The missing low bytes stay zero. For the single byte "M" (77) the group is 0x4D0000, the
    // first two indices are 19 and 16, and the result is "TQ==".
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
    return out;
}

std::string base64_decode(std::string_view text) {
    std::string out;
    uint32_t group = 0;
    int filled = 0;  // characters collected in the current group
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative indices without the cast.
        const int value = kReverse[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) break;  // covers "=" as well
        group = group << 6 | static_cast<uint32_t>(value);
        if (++filled == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            filled = 0;
        }
    }
    // An incomplete final group: 2 characters carry 12 bits (one byte), 3 carry 18 (two).
    if (filled == 2) {
        // The low 4 bits are only padding and are dropped: "TQ" gives 19 * 64 + 16 = 1232, and
        // 1232 >> 4 is 77, "M" again.
        out += static_cast<char>((group >> 4) & 0xFF);
    } else if (filled == 3) {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}
