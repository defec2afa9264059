/*
 * Renders a range of characters, packs them onto one page picture and writes the text file that
 * describes them. writeBitmapFont passes each rendered glyph through prepare, which adds the rim
 * and crops the result, then places the glyphs on shelves, draws and saves the page, and last
 * writes metrics and kerning. The glyph list stays in id order, while packing goes through a
 * sorted list of pointers into it. The page is saved before the text file is opened, so a failed
 * save ends the job with the text file untouched.
 */
#include "font_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace assetgen {

namespace {

constexpr uint32_t kFirst = 32;
constexpr uint32_t kLast = 126;
constexpr int kPageWidth = 512;
constexpr int kSpacing = 1;

struct PackedGlyph {
    uint32_t id = 0;
    // Canvas has no default constructor, so a blank glyph keeps this 1 × 1 placeholder; width 0 is
    // what marks it as blank.
    Canvas image{1, 1};
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0, advance = 0;
    int x = 0, y = 0;
};

// The glyph with its rim, cut to the pixels that show.
PackedGlyph prepare(const BitmapFontJob& job, uint32_t id, const RenderedGlyph& g) {
    PackedGlyph p;
    p.id = id;
    p.advance = g.advance;
    int o = job.outline;
    int w = g.image.width() + 2 * o, h = g.image.height() + 2 * o;
    Canvas rimmed(w, h);
    Rgba rim{20, 16, 14, 255};
    for (int dy = -o; dy <= o; ++dy) {
        for (int dx = -o; dx <= o; ++dx) {
            // The rim is the glyph stamped at each offset in a rough disc. The + 1 rounds the disc
            // out: with outline 2 the limit is 5, so (2, 1) is stamped and (2, 2), at 8, is not.
            if (dx * dx + dy * dy > o * o + 1) continue;
            for (int y = 0; y < g.image.height(); ++y) {
                for (int x = 0; x < g.image.width(); ++x) {
                    uint8_t alpha = g.image.at(x, y).a;
                    if (alpha) rimmed.blend(x + o + dx, y + o + dy, rim, float(alpha) / 255.0f);
                }
            }
        }
    }
    // White goes on after the whole rim, since a later stamp would darken the letter.
    for (int y = 0; y < g.image.height(); ++y) {
        for (int x = 0; x < g.image.width(); ++x) {
            Rgba px = g.image.at(x, y);
            if (px.a) rimmed.blend(x + o, y + o, Rgba{255, 255, 255, 255}, float(px.a) / 255.0f);
        }
    }
    // The bounds start inverted, so maxX is still -1 if no pixel shows.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (rimmed.at(x, y).a) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return p;  // blank (the space): metrics only
    p.width = maxX - minX + 1;
    p.height = maxY - minY + 1;
    p.image = Canvas(p.width, p.height);
    // The pivot (minX, minY) lands at (0, 0), which shifts the visible box into the corner.
    p.image.drawCanvas(rimmed, 0, 0, float(minX), float(minY));
    // Offsets are from the pen position and the top of the line.
    p.xoffset = minX - o - g.penX;
    p.yoffset = minY - o;
    return p;
}

}  // namespace

bool writeBitmapFont(const BitmapFontJob& job, const SavePng& savePng, std::string* error,
                     int* pageWidthOut, int* pageHeightOut) {
    FontMetrics metrics = fontMetrics(job.face, job.pixelSize);
    if (metrics.lineSkip <= 0) {
        if (error) *error = "cannot open the font for " + job.fntPath;
        return false;
    }
    std::vector<PackedGlyph> glyphs;
    for (uint32_t id = kFirst; id <= kLast; ++id) {
        RenderedGlyph g = renderGlyph(job.face, job.pixelSize, id);
        if (!g.present) continue;
        glyphs.push_back(prepare(job, id, g));
    }

    // Shelf packing, tallest first.
    std::vector<PackedGlyph*> order;
    // Positions are stored through these pointers, so glyphs must not grow from here on.
    for (auto& g : glyphs) order.push_back(&g);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
    int x = kSpacing, y = kSpacing, shelf = 0;
    for (PackedGlyph* g : order) {
        // Blank glyphs take no room on the page but are still listed below with their advance.
        if (g->width == 0) continue;
        // A glyph 20 wide still fits at x = 491, as 491 + 20 + 1 = 512; at 492 it opens a new
        // shelf.
        if (x + g->width + kSpacing > kPageWidth) {
            x = kSpacing;
            y += shelf + kSpacing;
            shelf = 0;
        }
        g->x = x, g->y = y;
        x += g->width + kSpacing;
        shelf = std::max(shelf, g->height);
    }
    // Doubles from 64: y = 70 with a shelf of 30 needs 101 rows and gets 128.
    int pageHeight = 64;
    while (pageHeight < y + shelf + kSpacing) pageHeight *= 2;

    Canvas page(kPageWidth, pageHeight);
    for (const PackedGlyph& g : glyphs) {
        if (g.width) page.drawCanvas(g.image, float(g.x), float(g.y), 0, 0);
    }
    if (!savePng(page, job.pagePath, error)) return false;

    std::vector<std::string> kernings;
    // Kerning depends on order, so each pair is asked both ways. The lines are collected first
    // because their count is written ahead of them.
    for (const PackedGlyph& a : glyphs) {
        for (const PackedGlyph& b : glyphs) {
            int amount = glyphKerning(job.face, job.pixelSize, a.id, b.id);
            if (amount != 0) {
                kernings.push_back("kerning first=" + std::to_string(a.id) + " second=" +
                                   std::to_string(b.id) + " amount=" + std::to_string(amount));
            }
        }
    }

    // Lines advance by the em size, not the face's looser line skip: the layouts stack
    // several lines in tight places (the title's three-line notice at scale 0.4 sits in the
    // bottom 40 points of the screen). The glyphs are lifted by what the face reserves above
    // its capitals, so descenders and the rim still end inside their own line.
    const int lineHeight = std::min(metrics.lineSkip, job.pixelSize) + job.outline;
    // With lineSkip 38, pixelSize 32 and outline 2, lineHeight is 34 and lift is 8. A glyph
    // cropped at row 10 has yoffset 8 and is written as 8 + 2 - 8 = 2.
    const int lift = std::max(0, metrics.lineSkip + 2 * job.outline - lineHeight);

    std::ofstream out(job.fntPath, std::ios::binary);
    if (!out) {
        if (error) *error = "cannot write " + job.fntPath;
        return false;
    }
    out << "info face=\"" << (job.face == Face::Latin ? "DejaVu Sans" : "TrueType")
        << "\" size=" << job.pixelSize
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
           "spacing="
        << kSpacing << "," << kSpacing << " outline=" << job.outline << "\n";
    out << "common lineHeight=" << lineHeight << " base=" << metrics.ascent + job.outline - lift
        << " scaleW=" << kPageWidth << " scaleH=" << pageHeight
        << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
    out << "page id=0 file=\"" << job.pageName << "\"\n";
    out << "chars count=" << glyphs.size() << "\n";
    for (const PackedGlyph& g : glyphs) {
        out << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset
            << " yoffset=" << g.yoffset + job.outline - lift << " xadvance=" << g.advance
            << " page=0 chnl=15\n";
    }
    out << "kernings count=" << kernings.size() << "\n";
    for (const auto& k : kernings) out << k << "\n";
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + job.fntPath;
        return false;
    }
    if (pageWidthOut) *pageWidthOut = kPageWidth;
    if (pageHeightOut) *pageHeightOut = pageHeight;
    return true;
}

}  // namespace assetgen
