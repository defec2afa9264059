// Pictograms and words drawn into a frame at the points where the game writes its numbers,
// so that a bare number on screen says what it counts.

#include <algorithm>
#include <string>
#include <vector>

#include "looks.h"

namespace assetgen {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// icons=SHAPE:X:Y:SIZE[:RRGGBB]|...   words=WORD:X:Y:SIZE[:RRGGBB]|...
// X and Y are the mark's centre, measured from the picture's left and bottom edges as the
// game's layouts measure; "_" in a word stands for a space (options hold none).
// wells=X:Y:W:H[:RRGGBBAA]|...: darker rounded boxes (X, Y their bottom-left corner) under
// white numbers and bars, so they read on a light frame and a bar shows how far it can fill.
void drawMarks(Canvas& c, const Asset& a) {
    const std::string wells = a.option("wells");
    if (!wells.empty()) {
        for (const std::string& entry : split(wells, '|')) {
            const std::vector<std::string> f = split(entry, ':');
            if (f.size() < 4) continue;
            const float x = std::stof(f[0]), w = std::stof(f[2]), h = std::stof(f[3]);
            const float top = up(c, std::stof(f[1]) + h);
            const Rgba color = parseColor(f.size() > 4 ? f[4] : "", rgb(0x3a2c20, 200));
            c.fillRoundRect(x, top, w, h, std::min(4.0f, h / 2), color);
        }
    }
    for (const char* key : {"icons", "words"}) {
        const std::string list = a.option(key);
        if (list.empty()) continue;
        const bool icons = std::string(key) == "icons";
        for (const std::string& entry : split(list, '|')) {
            const std::vector<std::string> f = split(entry, ':');
            if (f.size() < 4) continue;
            const float x = std::stof(f[1]), y = up(c, std::stof(f[2])), s = std::stof(f[3]);
            const Rgba color =
                parseColor(f.size() > 4 ? f[4] : "", rgb(icons ? 0xffd040 : 0xf0d878));
            if (icons) {
                drawIcon(c, f[0], x - s / 2, y - s / 2, s, color);
                continue;
            }
            std::string word = f[0];
            for (char& ch : word)
                if (ch == '_') ch = ' ';
            TextStyle style;
            style.face = faceNamed(a.option("font"));
            style.size = s;
            style.color = color;
            style.outlineWidth = 0;  // small words on a frame: an outline would blot them
            style.outline = {0, 0, 0, 0};
            drawText(c, word, x, y, s * float(word.size()), s * 1.4f, style);
        }
    }
}

}  // namespace assetgen
