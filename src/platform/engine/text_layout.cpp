/*
 * Estimates text size from code points alone, and measures bitmap text with its font when that
 * loads, falling back to the estimate otherwise.
 */
#include "platform/engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/bitmap_font.h"
#include "platform/engine/texture.h"

namespace engine {

namespace {
bool isWide(uint32_t cp) {
    // Hangul, kana and CJK ideographs lie above this point and count as a full em, other text as
    // half.
    return cp >= 0x1100;
}
}  // namespace

Size approximateTextSize(const std::string& text, float fontSize, float boxWidth) {
    float lineWidth = 0, widest = 0;
    int lines = 1;
    for (uint32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        float advance = fontSize * (isWide(cp) ? 1.0f : 0.5f);
        // Wraps between any two characters. At size 20 in a box of 50, "abcdef" puts five on the
        // first line and one on the second. The last test keeps a character wider than the box
        // from leaving an empty line before it.
        if (boxWidth > 0 && lineWidth + advance > boxWidth && lineWidth > 0) {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        }
        lineWidth += advance;
    }
    widest = std::max(widest, lineWidth);
    return {std::ceil(widest), std::ceil(fontSize * 1.2f * float(lines))};
}

}  // namespace engine

namespace engine {

Size measureBitmapText(const std::string& text, const std::string& fntFile, float scale) {
    if (auto font = BitmapFont::load(TextureCache::instance().pathFor(fntFile)))
        return font->measure(text, scale);
    // A box width of 0 turns wrapping off.
    Size s = approximateTextSize(text, 32.0f, 0);
    return {s.width * scale, s.height * scale};
}

}  // namespace engine
