#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

// TrueType size without rasterising: half an em for Latin, a full em for wide scripts,
// 1.2 em per line; text wraps at `boxWidth` when it is set.
Size approximateTextSize(const std::string& text, float fontSize, float boxWidth);

// Bitmap-font size from the font's own metrics; falls back to the approximation (32-point
// lines) when the font file cannot be read.
Size measureBitmapText(const std::string& text, const std::string& fntFile, float scale);

}  // namespace engine
