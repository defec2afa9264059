#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// A fade's or tint's value rounded to the byte it sets: halves away from zero, exactly as
// std::lround, without the library call a fade made on every tick. For 0 <= v < 256 the
// truncation is the floor and v - floor(v) is exact in float, so the half test is exact.
inline uint8_t roundToByte(float v) {
    assert(v >= 0.0f && v < 256.0f);
    const int whole = static_cast<int>(v);
    return static_cast<uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace engine
