#include "platform/engine/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char lead = s[i];
        size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 9;
        char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool ok = extra <= 3 && i + extra < n;
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cont = s[i + k];
            ok = (cont >> 6) == 0x2;
            cp = (cp << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {
bool isWide(char32_t cp) { return cp >= 0x1100; }
}  // namespace

Size approximateTextSize(const std::string& text, float fontSize, float boxWidth) {
    float lineWidth = 0, widest = 0;
    int lines = 1;
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        float advance = fontSize * (isWide(cp) ? 1.0f : 0.5f);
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
    (void)fntFile;
    Size s = approximateTextSize(text, 32.0f, 0);
    return {s.width * scale, s.height * scale};
}

}  // namespace engine
