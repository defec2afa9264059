#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

// Splits UTF-8 text into code points; malformed bytes become U+FFFD so no text can make
// layout read past its end.
std::vector<char32_t> decodeUtf8(const std::string& text);

// TrueType size without rasterising: half an em for Latin, a full em for wide scripts,
// 1.2 em per line; text wraps at `boxWidth` when it is set.
Size approximateTextSize(const std::string& text, float fontSize, float boxWidth);

// Bitmap-font size from the font's own metrics; falls back to the approximation (32-point
// lines) when the font file cannot be read.
Size measureBitmapText(const std::string& text, const std::string& fntFile, float scale);

}  // namespace engine
