/*
 * Turns a look's name into the function that draws it, and settles the colours and caption style
 * the looks share. The first lookup gathers the three family tables into one map, which later
 * lookups reuse. Colours go through paletteColor, which picks from a fixed swatch table or falls
 * back to the asset's own color option.
 */
#include "looks.h"

#include <algorithm>
#include <unordered_map>

namespace assetgen {

DrawFn findPictureLook(const std::string& name) {
    static const std::unordered_map<std::string, DrawFn> table = [] {
        std::unordered_map<std::string, DrawFn> all;
        // emplace keeps an entry already present, so a name used in two families resolves to the
        // family listed first.
        for (const LookTable& family : {interfaceLooks(), figureLooks(), effectLooks()}) {
            for (const auto& [lookName, fn] : family) all.emplace(lookName, fn);
        }
        return all;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

Rgba colorOption(const Asset& a, const char* key, Rgba fallback) {
    return parseColor(a.option(key), fallback);
}

Rgba propertyColor(int variant) {
    static const uint32_t kColors[] = {0xf4ecd0, 0x7fd8ff, 0xff7a2a, 0x7ad63a,
                                       0xd8e0f0, 0xe84848, 0xa85ae8, 0xffe040};
    // Out-of-range variants take the nearest end: 0 gives index 0 and 12 gives index 7.
    int index = std::clamp(variant, 1, 8) - 1;
    return rgb(kColors[index]);
}

Rgba rankColor(int rank) {
    static const uint32_t kColors[] = {0x9aa0a6, 0x4caf50, 0x3f8fe0, 0xa05ad8, 0xf0b020};
    return rgb(kColors[std::clamp(rank, 1, 5) - 1]);
}

Rgba paletteColor(const Asset& a, Rgba fallback) {
    std::string palette = a.option("palette");
    int first = a.values.empty() ? 1 : a.values[0];
    if (palette == "property") return propertyColor(first);
    // Codes count from 0, so code 2 becomes variant 3 and lands on index 2.
    if (palette == "code") return propertyColor(first + 1);
    if (palette == "rank") return rankColor(first);
    return colorOption(a, "color", fallback);
}

void drawCaption(Canvas& c, const Asset& a, const std::string& text, float cx, float cy, float maxW,
                 float maxH, float size, Rgba color) {
    TextStyle style;
    style.face = faceNamed(a.option("font"));
    style.size = size;
    style.color = color;
    // A dark edge lets light words read on any picture; dark ink on a light box reads by
    // itself, and an edge only blots it (Korean and Japanese strokes run together).
    const float lightness =
        (0.2126f * float(color.r) + 0.7152f * float(color.g) + 0.0722f * float(color.b)) / 255.0f;
    style.outlineWidth = size >= 9 && lightness >= 0.35f ? 1 : 0;
    if (style.outlineWidth == 0) style.outline = {0, 0, 0, 0};
    drawText(c, text, cx, cy, maxW, maxH, style);
}

}  // namespace assetgen
