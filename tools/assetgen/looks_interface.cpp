// Interface pictures: backgrounds, panels, buttons, tabs, list rows, bars, badges, icons,
// banners and the tutorial pages.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "looks.h"

namespace assetgen {

namespace {

// Paints the interface pictures of the asset generator in code. Each look takes a blank canvas and
// an asset, reads colours, state and shape from the asset's options with built-in defaults, then
// paints back to front, so the order of the fill calls decides what covers what. Sizes come mostly
// from the canvas size, with y growing downward, and small details use fixed pixels. The looks
// keep no state between calls, and the repeated details use fixed seeds or formulas, so the same
// asset on the same canvas size gives the same picture. The table at the end ties look names to
// these functions.
constexpr float kPi = 3.14159265f;

const Rgba kInk{30, 24, 20, 255};
const Rgba kWhite{255, 255, 255, 255};

float minSide(const Canvas& c) {
    return float(std::min(c.width(), c.height()));
}

// ----- full-screen backgrounds -----

void drawHills(Canvas& c, float baseY, float height, Rgba color, float phase) {
    // The outline starts at the bottom left corner, follows the ridge from left to right and ends
    // at the bottom right corner, so the fill covers everything below the ridge.
    std::vector<Point> pts{{0, float(c.height())}};
    for (int x = 0; x <= c.width(); x += 8) {
        float fx = float(x);
        // The bracket stays between 0 and 1 (0.5 plus or minus 0.3 and 0.2), so the ridge lies
        // between baseY - height and baseY. Two waves of different length keep it from looking
        // regular, and phase slides them to give another ridge.
        float y = baseY - height * (0.5f + 0.3f * std::sin(fx / 53.0f + phase) +
                                    0.2f * std::sin(fx / 21.0f + phase * 2));
        pts.push_back({fx, y});
    }
    pts.push_back({float(c.width()), float(c.height())});
    c.fillPolygon(pts, color);
}

// groundY is the foot of the wall, and the house grows upward from it. The roof adds 0.6 of the
// wall height and overhangs 4 pixels on each side: with w 50 and h 36 the peak is 57.6 above the
// ground and the eaves span 58.
void drawHouse(Canvas& c, float x, float groundY, float w, float h, Rgba wall, Rgba roof) {
    c.fillRect(x, groundY - h, w, h, wall);
    c.fillPolygon(
        {{x - 4, groundY - h}, {x + w / 2, groundY - h - h * 0.6f}, {x + w + 4, groundY - h}},
        roof);
    c.fillRect(x + w * 0.4f, groundY - h * 0.5f, w * 0.2f, h * 0.5f, darker(wall, 0.5f));
    c.fillRect(x + w * 0.12f, groundY - h * 0.8f, w * 0.18f, h * 0.2f, rgb(0xffe8a0));
}

// Paints a dark back board, then four shelf boards, each filled from left to right with books or
// potion icons. The sizes and colours come from the seed, so two shelves in one room need
// different seeds to look different.
void drawShelves(Canvas& c, float x, float top, float w, float h, Rgba wood, uint32_t seed,
                 bool books) {
    c.fillRect(x, top, w, h, darker(wood, 0.3f));
    int rows = 4;
    float rowH = h / float(rows);
    for (int r = 0; r < rows; ++r) {
        float y = top + rowH * float(r + 1);
        c.fillRect(x, y - 4, w, 4, wood);
        float px = x + 4;
        // Each row starts from its own seed, otherwise all four rows would show the same run of
        // items.
        uint32_t s = seed + uint32_t(r) * 7919u;
        // A book is at most 9 wide, so one that starts more than 10 pixels before the right edge
        // still ends inside the shelf.
        while (px < x + w - 10) {
            // A linear congruential step. Unsigned overflow wraps by definition, so the sequence
            // is the same on every platform. The low bits of such a generator repeat quickly,
            // which is why the values below are taken from shifted bits.
            s = s * 1103515245u + 12345u;
            // Books are 5 to 9 wide and 55 to 84 percent of the row high. Potions keep one size
            // and vary only in hue.
            float itemW = books ? 5.0f + float((s >> 16) % 5) : 10.0f;
            float itemH = books ? rowH * (0.55f + float((s >> 8) % 30) / 100.0f) : rowH * 0.5f;
            Rgba col = shiftHue(rgb(books ? 0xa04040 : 0x4080d0), float((s >> 4) % 360));
            if (books) {
                c.fillRect(px, y - 4 - itemH, itemW, itemH, col);
            } else {
                // The two extra pixels of size are taken off the top position, so the bottom of
                // the icon box still meets the top of the board at y - 4.
                drawIcon(c, "potion", px - 2, y - 4 - itemH - 2, itemH + 2, col);
            }
            px += itemW + (books ? 1.0f : 6.0f);
        }
    }
}

void backdrop(Canvas& c, const Asset& a) {
    std::string style = a.option("style", "village");
    float W = float(c.width()), H = float(c.height());
    Rgba sky = colorOption(a, "sky", rgb(0x7ec8f0));
    Rgba ground = colorOption(a, "ground", rgb(0x6aa84f));
    int variant = a.values.empty() ? 1 : a.values[0];

    if (style == "solid") {
        c.clear(sky);
    } else if (style == "logo") {
        // The game's logo: a whole opaque screen, so it covers the studio's as it fades in.
        // Its words sit above and below the middle, where the studio's name is, so the two
        // never lie on each other while one fades into the other.
        c.verticalGradient(0, 0, W, H, lighter(sky, 0.08f), darker(sky, 0.35f));
        c.fillGlowEllipse(W / 2, H * 0.33f, W * 0.45f, H * 0.3f, colorOption(a, "glow", kWhite));
        TextStyle text;
        text.face = faceNamed(a.option("font"));
        text.size = H * 0.2f;
        text.color = colorOption(a, "color", rgb(0xffe060));
        text.outline = colorOption(a, "outline", rgb(0x402010));
        text.outlineWidth = 3;
        drawText(c, a.caption, W / 2, H * 0.33f, W * 0.85f, H * 0.24f, text);
        if (a.has("tagline")) {
            TextStyle small = text;
            small.size = H * 0.06f;
            small.outlineWidth = 1;
            small.color = lighter(text.color, 0.5f);
            // A language's copy (font=ko) takes its own tagline (tagline_ko) where it has one.
            const std::string own = "tagline_" + a.option("font");
            std::string tagline = a.option(a.has(own) ? own : "tagline");
            // A bare option holds no spaces: "_" stands in.
            std::replace(tagline.begin(), tagline.end(), '_', ' ');
            drawText(c, tagline, W / 2, H * 0.7f, W * 0.8f, H * 0.1f, small);
        }
        return;
    } else if (style == "transition") {
        c.clear(sky);
        c.fillGlow(W / 2, H / 2, std::max(W, H) * 0.6f, lighter(sky, 0.35f), 1.2f);
        for (int i = 0; i < 12; ++i) {
            float ang = float(i) * 30.0f;
            c.fillArc(W / 2, H / 2, H * 0.18f, H * 0.62f, ang, ang + 6,
                      withAlpha(lighter(sky, 0.5f), 90));
        }
    } else if (style == "title" || style == "village" || style == "battle") {
        c.verticalGradient(0, 0, W, H, lighter(sky, 0.15f), lighter(sky, 0.6f));
        if (style == "title") {
            c.fillGlow(W * 0.5f, H * 0.45f, H * 0.6f, rgb(0xffe9a8, 160), 1.4f);
        }
        drawHills(c, H * 0.62f, H * 0.25f, mix(sky, ground, 0.45f), float(variant));
        drawHills(c, H * 0.78f, H * 0.18f, darker(ground, 0.15f), float(variant) * 2.3f + 1);
        if (style == "village") {
            for (int i = 0; i < 5; ++i) {
                drawHouse(c, 40 + float(i) * 110, H * 0.72f, 50, 36, rgb(0xe8d8b8),
                          shiftHue(rgb(0xc04830), float(i) * 40));
            }
            c.fillRect(0, H * 0.86f, W, H * 0.14f, darker(ground, 0.05f));
            c.fillRect(0, H * 0.9f, W, H * 0.03f, rgb(0xc8a878));
        } else if (style == "title") {
            // A castle on the near hill, below the logo the title screen shows at 120 points
            // from the top: drawn higher, the logo covered its towers and left a grey box.
            float cx = W * 0.5f, base = H * 0.78f, k = 0.65f;
            Rgba stone = rgb(0x5a6478);
            c.fillRect(cx - 60 * k, base - 60 * k, 120 * k, 60 * k, stone);
            for (int t = -1; t <= 1; t += 2) {
                const float tx = cx + float(t) * 70 * k;
                c.fillRect(tx - 14 * k, base - 96 * k, 28 * k, 96 * k, stone);
                c.fillPolygon({{tx - 18 * k, base - 96 * k},
                               {tx, base - 124 * k},
                               {tx + 18 * k, base - 96 * k}},
                              rgb(0x8a3030));
                c.fillRect(tx - 4 * k, base - 80 * k, 8 * k, 12 * k, rgb(0x2a2a34));
            }
            c.fillRect(cx - 12 * k, base - 30 * k, 24 * k, 30 * k, rgb(0x2a2a34));
            c.fillRect(0, H * 0.8f, W, H * 0.2f, darker(ground, 0.2f));
        } else {
            c.fillRect(0, H * 0.8f, W, H * 0.2f, ground);
        }
    } else {  // indoor rooms
        Rgba wall = colorOption(a, "wall", rgb(0x9a7a5a));
        Rgba floorColor = colorOption(a, "floor", rgb(0x6a4a32));
        c.fillRect(0, 0, W, H, wall);
        for (float x = 0; x < W; x += 48) c.fillRect(x, 0, 2, H * 0.75f, darker(wall, 0.15f));
        c.fillRect(0, H * 0.75f, W, H * 0.25f, floorColor);
        for (float x = 0; x < W; x += 64)
            c.fillRect(x, H * 0.75f, 2, H * 0.25f, darker(floorColor, 0.2f));
        c.fillRect(0, H * 0.75f - 6, W, 6, darker(wall, 0.4f));
        // A window lets the room read as a room.
        c.fillRect(30, 40, 70, 60, darker(wall, 0.45f));
        c.fillRect(34, 44, 62, 52, rgb(0x9fd4f4));
        c.fillRect(63, 44, 4, 52, darker(wall, 0.45f));
        if (style == "forge") {
            c.fillRoundRect(120, H * 0.75f - 70, 80, 70, 8, rgb(0x4a4a4a));
            c.fillGlow(160, H * 0.75f - 30, 50, rgb(0xff8020, 200));
            c.fillEllipse(160, H * 0.75f - 28, 18, 12, rgb(0xffd040));
        } else if (style == "shop") {
            drawShelves(c, 110, 30, 100, H * 0.75f - 40, rgb(0x8a5a2a), 11, false);
            c.fillRect(20, H * 0.75f - 40, 200, 40, rgb(0x7a4a22));
        } else if (style == "library") {
            drawShelves(c, 110, 20, 110, H * 0.75f - 24, rgb(0x6a4a2a), 5, true);
            drawShelves(c, 0, 110, 100, H * 0.75f - 114, rgb(0x6a4a2a), 9, true);
        } else if (style == "pub") {
            for (int i = 0; i < 2; ++i) {
                float tx = 40 + float(i) * 100;
                c.fillRect(tx, H * 0.75f - 20, 70, 8, rgb(0x7a4a22));
                c.fillRect(tx + 30, H * 0.75f - 12, 10, 12, rgb(0x5a3a1a));
                c.fillRoundRect(tx + 10, H * 0.75f - 34, 12, 14, 3, rgb(0xf0c040));
            }
            c.fillRect(130, 30, 60, 24, rgb(0x5a3a1a));
        } else if (style == "home") {
            c.fillRoundRect(20, H * 0.75f - 50, 100, 50, 6, rgb(0xb04040));
            c.fillRect(20, H * 0.75f - 50, 24, 50, rgb(0xe8e0d0));
            c.fillRect(140, 30, 60, H * 0.75f - 30, rgb(0x7a5a3a));
        }
    }
    if (!a.caption.empty()) {
        drawCaption(c, a, a.caption, W / 2, style == "solid" ? H / 2 : H * 0.12f, W * 0.8f,
                    H * 0.3f, style == "solid" ? 36 : 18,
                    withAlpha(kWhite, style == "solid" ? 255 : 150));
    }
}

void floorStrip(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba soil = colorOption(a, "color", rgb(0x7a5a3a));
    Rgba top = colorOption(a, "top", rgb(0x5aa040));
    // The soil starts 10 pixels down. Above that only the grass paints, so the upper edge of the
    // strip keeps whatever the canvas held there.
    c.fillRect(0, 10, W, H - 10, soil);
    for (int x = 0; x < c.width(); x += 4) {
        // h stays between 1 and 15. Each 4-pixel column is centred on y 12, so a taller tuft
        // reaches both further up and further into the soil, at most from 4.5 to 19.5.
        float h = 8 + 4 * std::sin(float(x) * 0.37f) + 3 * std::sin(float(x) * 0.11f);
        c.fillRect(float(x), 12 - h * 0.5f, 4, h, top);
    }
    for (int i = 0; i < 40; ++i) {
        // Multiples of a constant, wrapped by fmod, scatter the pebbles without a random
        // generator. y stays between 18 and H - 4, so a pebble with a radius of 2 does not reach
        // the lower edge. This needs a strip taller than 22 pixels.
        float x = std::fmod(float(i) * 97.3f, W), y = 18 + std::fmod(float(i) * 13.7f, H - 22);
        c.fillEllipse(x, y, 3, 2, darker(soil, 0.25f));
    }
}

// ----- panels, buttons, tabs -----

void panel(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba fill = colorOption(a, "color", rgb(0xf2e2c0));
    Rgba border = colorOption(a, "border", darker(fill, 0.55f));
    float radius = float(a.intOption("radius", int(std::min(W, H) * 0.08f)));
    float t = std::max(2.0f, minSide(c) * 0.03f);
    c.fillRoundRect(0, 0, W, H, radius, border);
    c.fillRoundRect(t, t, W - 2 * t, H - 2 * t, std::max(0.0f, radius - t), fill);
    c.verticalGradient(t * 2, t * 2, W - 4 * t, std::min(H * 0.18f, 24.0f), lighter(fill, 0.35f),
                       fill);
    if (a.option("inset") == "1") {
        // Close to the border: the texts the game writes near a popup's edges stay inside it.
        c.strokeRoundRect(t * 2, t * 2, W - 4 * t, H - 4 * t, std::max(0.0f, radius - t), 1,
                          withAlpha(border, 120));
    }
    // Texts written on the panel belong inside its border, and inside the inner line where
    // it has one.
    int frame = int(std::ceil(a.option("inset") == "1" ? 2 * t + 1 : t));
    noteWritingArea({frame, frame, int(W) - 2 * frame, int(H) - 2 * frame});
    if (!a.caption.empty()) {
        drawCaption(c, a, a.caption, W / 2, std::min(22.0f, H * 0.12f) + t, W * 0.8f, 26, 16,
                    colorOption(a, "ink", darker(border, 0.3f)));
    }
    drawMarks(c, a);
}

void button(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    std::string state = a.option("state");
    Rgba base = colorOption(a, "color", rgb(0x3d8be0));
    if (state == "off") base = mix(base, rgb(0x808080), 0.75f);
    if (state == "flash") {  // the white overlay a ready skill flashes with
        c.fillRoundRect(0, 0, W, H, H * 0.3f, withAlpha(kWhite, 230));
        return;
    }
    if (state == "gauge") {  // fills from the bottom over the skill button
        c.fillRoundRect(0, 0, W, H, H * 0.3f, withAlpha(rgb(0x40e0ff), 150));
        return;
    }
    float r = std::min(H * 0.3f, 14.0f);
    c.fillRoundRect(0, 0, W, H, r, darker(base, 0.55f));
    c.fillRoundRect(1.5f, 1.5f, W - 3, H - 4, r - 1, base);
    c.verticalGradient(4, 3, W - 8, H * 0.35f, lighter(base, 0.45f), lighter(base, 0.15f));
    if (state == "pressed") c.fillRoundRect(1.5f, 1.5f, W - 3, H - 4, r - 1, withAlpha(kInk, 90));
    std::string icon = a.option("icon");
    std::string place = a.option("text", "middle");
    Rgba ink = state == "off" ? rgb(0xd8d8d8) : kWhite;
    if (!icon.empty() && place == "below") {
        // Pictogram over its word, as the sound and music switches beside these buttons: a
        // word squeezed beside the pictogram came out too small to read.
        float s = H * 0.5f;
        drawIcon(c, icon, W / 2 - s / 2, 4, s, colorOption(a, "iconcolor", rgb(0xffd040)));
        drawCaption(c, a, a.caption, W / 2, H * 0.77f, W - 8, H * 0.4f, H * 0.26f, ink);
        return;
    }
    float textX = W / 2, textW = W - 8;
    if (!icon.empty() && a.option("iconplace") == "middle") {
        // A button that is only its pictogram (the weapon classes) shows it whole, in the
        // middle; the left place is kept for buttons the game writes a number on.
        float s = std::min(H, W) - 12;
        drawIcon(c, icon, (W - s) / 2, (H - s) / 2, s, colorOption(a, "iconcolor", rgb(0xffd040)));
    } else if (!icon.empty()) {
        float s = std::min(H - 8, W * 0.35f);
        drawIcon(c, icon, 5, (H - s) / 2, s, colorOption(a, "iconcolor", rgb(0xffd040)));
        textX = 5 + s + (W - 5 - s) / 2;
        textW = W - s - 12;
    }
    float textY = place == "top" ? H * 0.32f : H / 2 - 1;
    float textH = place == "top" ? H * 0.55f : H - 6;
    drawCaption(c, a, a.caption, textX, textY, textW, textH, H * (place == "top" ? 0.38f : 0.5f),
                ink);
    drawMarks(c, a);
}

void tab(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    bool pushed = a.option("state") == "pushed";
    Rgba base = colorOption(a, "color", rgb(0xb08850));
    if (pushed) base = lighter(base, 0.35f);
    // Both shapes are 10 pixels taller than the picture or more, so their lower round corners fall
    // outside it and the tab has a straight bottom edge.
    c.fillRoundRect(0, 0, W, H + 10, 10, darker(base, 0.5f));
    c.fillRoundRect(2, 2, W - 4, H + 10, 8, base);
    if (pushed) c.fillRect(6, H - 5, W - 12, 3, rgb(0xffe060));
    drawCaption(c, a, a.caption, W / 2, H / 2, W - 8, H - 6, H * 0.45f,
                pushed ? kWhite : rgb(0xf0e8d8));
}

void building(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba wall = colorOption(a, "color", rgb(0xe0c8a0));
    Rgba roof = colorOption(a, "roof", rgb(0xb04030));
    float roofH = H * 0.32f;
    c.fillRect(W * 0.08f, roofH, W * 0.84f, H - roofH, darker(wall, 0.4f));
    c.fillRect(W * 0.08f + 2, roofH, W * 0.84f - 4, H - roofH - 2, wall);
    c.fillPolygon({{0, roofH + 4}, {W / 2, 2}, {W, roofH + 4}}, darker(roof, 0.35f));
    c.fillPolygon({{4, roofH + 1}, {W / 2, 6}, {W - 4, roofH + 1}}, roof);
    // sign=low hangs the sign board over the door, leaving the front free for a second sign
    // the hub hangs there (the pub's duel sign).
    const bool lowSign = a.option("sign") == "low";
    if (!lowSign) c.fillRoundRect(W * 0.4f, H * 0.66f, W * 0.2f, H * 0.34f, 4, darker(wall, 0.55f));
    // Sign board carrying the caption. sign=high lifts it into the gable, clear of the head of
    // the keeper the hub stands before the door (the smiths).
    float signH = H * 0.2f;
    float signY = lowSign ? H - signH - 6 : a.option("sign") == "high" ? roofH - 8 : roofH + 6;
    c.fillRoundRect(W * 0.12f, signY, W * 0.76f, signH, 4, rgb(0x5a3a1a));
    std::string icon = a.option("icon");
    if (!icon.empty() && a.option("iconat") == "roof") {
        // The hub hangs an AP-cost sign over the front of this building, just where the
        // pictogram would stand: it goes in the gable instead.
        float s = roofH * 0.5f;
        drawIcon(c, icon, W / 2 - s / 2, roofH * 0.42f, s,
                 colorOption(a, "iconcolor", rgb(0xffd040)));
    } else if (!icon.empty()) {
        float s = H * 0.18f;
        drawIcon(c, icon, W * 0.14f, lowSign ? H * 0.56f : H * 0.7f, s,
                 colorOption(a, "iconcolor", rgb(0xffd040)));
    }
    drawCaption(c, a, a.caption, W / 2, signY + signH / 2, W * 0.72f, signH - 2, signH * 0.7f);
}

void listRow(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba base = colorOption(a, "color", rgb(0xe8d4a8));
    std::string state = a.option("state");
    Rgba border = state == "equipped" ? rgb(0xe0a020) : darker(base, 0.5f);
    c.fillRoundRect(0, 0, W, H, 10, border);
    c.fillRoundRect(3, 3, W - 6, H - 6, 8,
                    state == "empty" ? mix(base, rgb(0x808080), 0.5f) : base);
    c.verticalGradient(6, 5, W - 12, 14, lighter(base, 0.4f), base);
    // The item well: the row layouts put the item picture there, so it reads as a slot.
    std::string slot = a.option("slot");
    size_t colon = slot.find(':');
    if (colon != std::string::npos) {
        float sx = std::stof(slot.substr(0, colon)), sy = std::stof(slot.substr(colon + 1));
        c.fillRoundRect(sx - 36, up(c, sy) - 38, 72, 76, 8, darker(base, 0.25f));
        c.fillRoundRect(sx - 33, up(c, sy) - 35, 66, 70, 7, lighter(base, 0.25f));
    }
    // Names of the values the rows write beside them ("ATK@254:59,SPD@299:59": text centred at
    // a point of the row's layout, y up), so a number in a row says what it counts.
    std::string labels = a.option("labels");
    for (size_t start = 0; !labels.empty() && start < labels.size();) {
        size_t comma = labels.find(',', start);
        std::string item = labels.substr(start, comma - start);
        size_t at = item.find('@'), sep = item.find(':');
        if (at != std::string::npos && sep != std::string::npos && sep > at) {
            TextStyle style;
            style.size = 9;
            style.color = darker(base, 0.6f);
            style.outlineWidth = 0;
            float x = std::stof(item.substr(at + 1, sep - at - 1));
            float y = std::stof(item.substr(sep + 1));
            drawText(c, item.substr(0, at), x, up(c, y), 40, 12, style);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // An equipped row says so by its golden border alone: the rows put their buttons in
    // every corner, so a tag drawn into the picture would sit under one of them.
    if (!a.caption.empty()) {
        drawCaption(c, a, a.caption, W / 2 + 40, H / 2, W - 120, H - 20, 16,
                    withAlpha(darker(base, 0.45f), 170));
    }
    drawMarks(c, a);
}

void card(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba base = colorOption(a, "color", rgb(0xe8d4a8));
    // The card has no caption or icon of its own. The top 28 pixels stay in the base colour, a
    // light field runs down to H - 20, and a darker strip fills H - 17 to H - 5. The picture must
    // be taller than 48 for the field to have any height.
    c.fillRoundRect(1, 1, W - 2, H - 2, 8, darker(base, 0.5f));
    c.fillRoundRect(3, 3, W - 6, H - 6, 7, base);
    c.fillRoundRect(6, 28, W - 12, H - 48, 6, lighter(base, 0.3f));
    c.fillRect(6, H - 17, W - 12, 12, darker(base, 0.12f));
}

void bar(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba base = colorOption(a, "color", rgb(0xe04040));
    // The dark fill shows only as a one-pixel line at the top and the bottom, because the gradient
    // is inset by 1. There are no side borders or round ends.
    c.fillRect(0, 0, W, H, darker(base, 0.35f));
    c.verticalGradient(0, 1, W, H - 2, lighter(base, 0.45f), base);
    c.fillRect(0, H - 2, W, 1, darker(base, 0.2f));
}

void badge(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba base = paletteColor(a, rgb(0xe03030));
    std::string shape = a.option("shape", "circle");
    if (shape == "pill") {
        c.fillRoundRect(0, 0, W, H, H / 2, darker(base, 0.5f));
        c.fillRoundRect(1.5f, 1.5f, W - 3, H - 3, H / 2 - 1.5f, base);
    } else if (shape == "shield") {
        c.fillPolygon({{1, 1}, {W - 1, 1}, {W - 1, H * 0.55f}, {W / 2, H - 1}, {1, H * 0.55f}},
                      darker(base, 0.5f));
        c.fillPolygon({{3, 3}, {W - 3, 3}, {W - 3, H * 0.53f}, {W / 2, H - 3.5f}, {3, H * 0.53f}},
                      base);
    } else if (shape == "plate") {
        c.fillRoundRect(0, 0, W, H, 5, withAlpha(darker(base, 0.5f), 220));
        c.fillRoundRect(2, 2, W - 4, H - 4, 4, withAlpha(base, 220));
    } else {
        c.fillEllipse(W / 2, H / 2, W / 2, H / 2, rgb(0xffffff));
        c.fillEllipse(W / 2, H / 2, W / 2 - 1.5f, H / 2 - 1.5f, base);
    }
    std::string icon = a.option("icon");
    if (!icon.empty()) {
        float s = std::min(W, H) * 0.7f;
        drawIcon(c, icon, (W - s) / 2, (H - s) / 2, s, colorOption(a, "iconcolor", kWhite));
    }
    drawCaption(c, a, a.caption, W / 2, H / 2, W - 4, H - 2, H * 0.62f);
    drawMarks(c, a);
    // Row names down the left edge ("LV|HP|ATK"), for plates the game writes numbers onto
    // beside them, one evenly spaced row each.
    std::string rows = a.option("rowlabels");
    if (!rows.empty()) {
        std::vector<std::string> names;
        for (size_t start = 0;;) {
            size_t bar = rows.find('|', start);
            names.push_back(rows.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        const float rowH = H / float(names.size());
        // rowfirst= and rowpitch= (pixels from the top) put the names level with numbers
        // the game writes at its own spacing.
        const float first = a.has("rowfirst") ? std::stof(a.option("rowfirst")) : rowH * 0.5f;
        const float pitch = a.has("rowpitch") ? std::stof(a.option("rowpitch")) : rowH;
        TextStyle style;
        style.size = std::min(rowH * 0.7f, 12.0f);
        style.color = rgb(0xf0d878);
        for (size_t i = 0; i < names.size(); ++i)
            drawText(c, names[i], W * 0.22f, first + pitch * float(i), W * 0.4f, rowH, style);
    }
}

// Rank frames: the item stands in front of them, the stars tell the rank.
void rankBadge(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    // An explicit rank option wins over the asset's last value. The result sets both the frame
    // colour and the number of stars.
    int rank = a.intOption("rank", a.lastValue());
    Rgba base = rankColor(rank);
    c.fillRoundRect(0, 0, W, H, W * 0.15f, darker(base, 0.45f));
    c.fillRoundRect(2, 2, W - 4, H - 4, W * 0.13f, base);
    c.fillRoundRect(W * 0.12f, H * 0.1f, W * 0.76f, H * 0.62f, W * 0.1f, lighter(base, 0.55f));
    // The first term lets the row of stars fit the width, the second caps their size when there
    // are few. Rank 5 on a width of 60 gives a radius of about 5.2 and a row about 54 wide.
    float starR = std::min(W / (2.2f * float(rank) + 0.5f), H * 0.13f);
    float y = H - starR - 3;
    for (int i = 0; i < rank; ++i) {
        // Offsets are counted from the middle of the row, so it stays centred: rank 3 gives -1, 0
        // and 1 steps, rank 2 gives -0.5 and 0.5. A step of 2.1 radii leaves a small gap between
        // stars.
        float x = W / 2 + (float(i) - float(rank - 1) / 2) * starR * 2.1f;
        c.fillStar(x, y, starR, starR * 0.45f, 5, 0, rgb(0xfff3a0));
    }
}

void iconLook(Canvas& c, const Asset& a) {
    // The icon is a square as wide as the shorter side, centred on the longer one, so it is not
    // stretched.
    float s = minSide(c);
    Rgba color = paletteColor(a, rgb(0xf0c030));
    drawIcon(c, a.option("shape", "star"), (float(c.width()) - s) / 2, (float(c.height()) - s) / 2,
             s, color);
    // The outline is made before the caption is drawn, while the icon is the only thing on the
    // canvas.
    c.outline(rgb(0x201810, 200));
    if (!a.caption.empty()) {
        drawCaption(c, a, a.caption, float(c.width()) / 2, float(c.height()) * 0.78f,
                    float(c.width()), float(c.height()) * 0.4f, float(c.height()) * 0.32f);
    }
}

// A word drawn large, on an optional ribbon.
void banner(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    // The ribbon and the glow appear only when their options are present. The glow is painted over
    // the ribbon and under the word.
    if (a.has("plate")) {
        Rgba plate = colorOption(a, "plate", rgb(0x803020));
        c.fillRoundRect(0, H * 0.12f, W, H * 0.76f, H * 0.2f, darker(plate, 0.45f));
        c.fillRoundRect(2, H * 0.12f + 2, W - 4, H * 0.76f - 4, H * 0.2f, plate);
    }
    // Inside the picture's own bounds, so no edge of it shows over what lies behind.
    if (a.has("glow"))
        c.fillGlowEllipse(W / 2, H / 2, W / 2, H / 2, colorOption(a, "glow", kWhite));
    TextStyle style;
    style.face = faceNamed(a.option("font"));
    style.size = H * 0.6f;
    style.color = colorOption(a, "color", rgb(0xffe060));
    style.outline = colorOption(a, "outline", rgb(0x402010));
    // Banners less than 40 pixels high get a thinner outline, so it does not fill up the small
    // letters.
    style.outlineWidth = H >= 40 ? 2 : 1;
    drawText(c, a.caption, W / 2, H / 2, W - 6, H * 0.9f, style);
}

void toggle(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    bool on = a.option("state") == "on";
    Rgba base = on ? rgb(0x40a050) : rgb(0x8a8a8a);
    c.fillRoundRect(0, 0, W, H, 10, darker(base, 0.5f));
    c.fillRoundRect(2, 2, W - 4, H - 4, 8, base);
    float s = H * 0.5f;
    drawIcon(c, a.option("icon", "music"), W / 2 - s / 2, 4, s, kWhite);
    drawCaption(c, a, a.caption, W / 2, H * 0.77f, W - 6, H * 0.4f, H * 0.26f);
    if (!on) c.line(W * 0.3f, 6, W * 0.7f, 4 + s, 3, rgb(0xe03030));
}

// Tutorial pages: a parchment with the page's title, a pointing arrow and its text, written
// in the page's language.
void tutorialPage(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba paper = rgb(0xf4e6c4);
    c.fillRoundRect(0, 0, W, H, 14, rgb(0x7a5230));
    c.fillRoundRect(4, 4, W - 8, H - 8, 11, paper);
    noteWritingArea({4, 4, int(W) - 8, int(H) - 8});
    c.fillRoundRect(10, 10, W - 20, 34, 8, rgb(0xb0783c));
    std::string title = a.option("title", "Tutorial");
    for (char& ch : title) {
        if (ch == '_') ch = ' ';
    }
    TextStyle heading;
    heading.face = faceNamed(a.option("font"));
    heading.size = 20;
    heading.color = rgb(0xfff4d0);
    heading.outline = rgb(0x4a2a10);
    drawText(c, title + " " + std::to_string(a.lastValue()), W / 2, 27, W - 40, 30, heading);
    std::string icon = a.option("icon", "star");
    drawIcon(c, icon, 24, 62, 72, colorOption(a, "iconcolor", rgb(0xe0a030)));
    TextStyle body;
    body.face = heading.face;
    body.size = 17;
    body.color = rgb(0x402a18);
    body.outlineWidth = 0;
    body.outline = {0, 0, 0, 0};
    // The OK button is drawn by the game at the bottom edge; keep the text above it.
    drawText(c, a.caption, W / 2 + 50, 96, W - 140, 84, body);
}

}  // namespace

// The only function here that other source files can call. A new look needs the same two
// parameters as the rest and an entry in this table, since the drawing functions are local to this
// file and cannot be reached by name from outside.
LookTable interfaceLooks() {
    return {{"backdrop", backdrop}, {"floor", floorStrip}, {"panel", panel},
            {"button", button},     {"tab", tab},          {"building", building},
            {"row", listRow},       {"card", card},        {"bar", bar},
            {"badge", badge},       {"rank", rankBadge},   {"icon", iconLook},
            {"banner", banner},     {"toggle", toggle},    {"tutorial", tutorialPage}};
}

}  // namespace assetgen
