/*
 * Renders captions and single glyphs with SDL_ttf and stamps them as colour masks onto a Canvas.
 * Font paths are shared by the process, while open fonts and the optional text record belong to
 * each thread, so paths must be set before drawing starts. Drawing, glyph, metrics and kerning
 * calls get their font through fontFor, which opens it on first use and resizes it on demand.
 * drawText measures and shrinks, reports to the record, then draws. A thread ends its use with
 * releaseThreadFonts.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace assetgen {

namespace {

FontFiles gFontFiles;
std::mutex gOpenMutex;  // FreeType's shared library object is not safe for concurrent opens

// One cached font per Face, indexed by the enum's value, with the pixel size it is currently set
// to. These are raw pointers with no destructor, so nothing closes them when the thread ends
// unless releaseThreadFonts runs.
struct ThreadFonts {
    TTF_Font* fonts[3] = {nullptr, nullptr, nullptr};
    int sizes[3] = {0, 0, 0};
};
thread_local ThreadFonts tFonts;
// Borrowed, not owned: the sink must stay alive until this thread calls recordText again with null
// or another sink.
thread_local TextRecord* tRecord = nullptr;

// The code points of a UTF-8 text; a broken sequence gives U+FFFD.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes the lead byte announces: 110xxxxx gives 1, 1110xxxx
        // gives 2, 11110xxx gives 3. A stray continuation byte gives -1.
        const int extra = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        // Also catches a sequence cut off by the end of the text: a three-byte lead at index 4 of
        // 6 bytes would need index 6. Only one byte is skipped, so decoding can resume at the next
        // valid lead.
        if (extra < 0 || i + size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte, then each continuation byte adds six bits. C3
        // A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3f);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Returns this thread's font for the face at the given size, or null when it can't be opened; a
// failure isn't cached, so the next call tries again. The font object is shared by all sizes of a
// face, so a later call with another size changes the font an earlier caller still holds. Once a
// font is open, a changed path has no effect until it is released.
TTF_Font* fontFor(Face face, int pixelSize) {
    int index = static_cast<int>(face);
    TTF_Font*& font = tFonts.fonts[index];
    pixelSize = std::max(4, pixelSize);
    if (!font) {
        const std::string& path = index == 0   ? gFontFiles.latin
                                  : index == 1 ? gFontFiles.korean
                                               : gFontFiles.japanese;
        std::lock_guard<std::mutex> lock(gOpenMutex);
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        tFonts.sizes[index] = pixelSize;
    }
    if (tFonts.sizes[index] != pixelSize) {
        TTF_SetFontSize(font, pixelSize);
        tFonts.sizes[index] = pixelSize;
    }
    return font;
}

// Yields at least one line, and keeps empty ones: "a\n" gives "a" and "", so a trailing break
// still takes up height.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Copies a white SDL_ttf rendering into a canvas as an alpha mask of the given colour.
void stamp(Canvas& canvas, SDL_Surface* surface, int x, int y, Rgba color) {
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are found through pitch, in bytes, because a surface row may be padded beyond its
        // width.
        const auto* line = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int col = 0; col < surface->w; ++col) {
            uint8_t alpha = uint8_t(line[col] >> 24);
            if (alpha) canvas.blend(x + col, y + row, color, float(alpha) / 255.0f);
        }
    }
    SDL_UnlockSurface(surface);
}

// Where the glyphs of a rendering have ink, grown by the outline; false for a blank line.
bool inkBox(SDL_Surface* surface, int x, int y, int outline, TextBox& box) {
    // Starts inside out so the first inked pixel sets all four edges; right staying at -1 means no
    // ink was found.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int col = 0; col < surface->w; ++col) {
            // Faint antialiased fringes, below a quarter of full alpha, don't count as ink.
            if ((line[col] >> 24) < 64) continue;
            left = std::min(left, col);
            right = std::max(right, col);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    SDL_UnlockSurface(surface);
    if (right < 0) return false;
    // Edges are inclusive, hence the + 1. Ink in columns 3 to 10 with x = 20 and outline 1 gives a
    // left edge of 22 and a width of 10.
    box = {x + left - outline, y + top - outline, right - left + 1 + 2 * outline,
           bottom - top + 1 + 2 * outline};
    return true;
}

// The caller frees the result. Conversion to ARGB8888 matters because stamp and inkBox read alpha
// from the top byte of each 32-bit pixel. Null if rendering or conversion fails.
SDL_Surface* renderWhite(TTF_Font* font, const std::string& line) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return surface;
}

}  // namespace

void recordText(TextRecord* sink) {
    tRecord = sink;
}

void noteWritingArea(TextBox inside) {
    if (tRecord) tRecord->areas.push_back(inside);
}

void setFontFiles(const FontFiles& files) {
    gFontFiles = files;
}
const FontFiles& fontFiles() {
    return gFontFiles;
}

Face faceNamed(const std::string& name) {
    if (name == "ko" || name == "korean" || name == "kr") return Face::Korean;
    if (name == "ja" || name == "japanese" || name == "jp") return Face::Japanese;
    return Face::Latin;
}

bool drawText(Canvas& canvas, const std::string& text, float cx, float cy, float maxWidth,
              float maxHeight, TextStyle style) {
    if (text.empty()) return true;
    auto lines = splitLines(text);
    int size = std::max(5, int(style.size + 0.5f));
    TTF_Font* font = nullptr;
    int lineSkip = 0;
    int widest = 0;
    while (true) {
        font = fontFor(style.face, size);
        if (!font) return false;
        lineSkip = TTF_FontLineSkip(font);
        widest = 0;
        for (const auto& line : lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        float pad = 2.0f * float(style.outlineWidth);
        // The outline adds its width on both sides: two lines with a skip of 17 and outline 1 need
        // a height of 36.
        bool fits = float(widest) + pad <= maxWidth &&
                    float(lineSkip) * float(lines.size()) + pad <= maxHeight;
        // At size 5 the text is drawn even if it still overflows.
        if (fits || size <= 5) break;
        // Truncation makes each step strictly smaller, so the loop ends: 14 goes to 12, then 10,
        // and 6 goes to 5.
        size = std::max(5, int(float(size) * 0.9f));
    }
    if (tRecord) {
        // Checked once, after the size is settled. A character missing twice is listed twice.
        for (uint32_t cp : codePoints(text))
            if (cp != '\n' && cp != ' ' && !TTF_GlyphIsProvided32(font, cp))
                tRecord->missing.push_back(cp);
    }
    float top = cy - float(lineSkip) * float(lines.size()) / 2.0f;
    for (size_t n = 0; n < lines.size(); ++n) {
        // An empty line draws nothing but keeps its slot, since y is computed from n.
        if (lines[n].empty()) continue;
        SDL_Surface* surface = renderWhite(font, lines[n]);
        if (!surface) continue;
        int x = int(cx - float(surface->w) / 2.0f + 0.5f);
        int y = int(top + float(lineSkip) * float(n) + 0.5f);
        int o = style.outlineWidth;
        TextBox box;
        if (tRecord && inkBox(surface, x, y, o, box)) tRecord->words.push_back(box);
        // Stamps the line at every offset in a square around it, 8 copies for width 1 and 24 for
        // width 2, before the fill so that the fill lies on top.
        for (int dy = -o; o > 0 && dy <= o; ++dy) {
            for (int dx = -o; dx <= o; ++dx) {
                if (dx || dy) stamp(canvas, surface, x + dx, y + dy, style.outline);
            }
        }
        stamp(canvas, surface, x, y, style.color);
        SDL_FreeSurface(surface);
    }
    return true;
}

RenderedGlyph renderGlyph(Face face, int pixelSize, uint32_t codepoint) {
    RenderedGlyph out;
    TTF_Font* font = fontFor(face, pixelSize);
    if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return out;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return out;
    out.advance = advance;
    // Set before rendering, so a space still counts as present with its advance and keeps the
    // default 1 by 1 image.
    out.present = true;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return out;  // a blank glyph (the space) renders nothing
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    out.image = Canvas(surface->w, surface->h);
    stamp(out.image, surface, 0, 0, Rgba{255, 255, 255, 255});
    // SDL_ttf shifts a glyph that starts left of its origin so that nothing is cut off.
    out.penX = std::max(0, -minx);
    SDL_FreeSurface(surface);
    return out;
}

// Zeros when the font can't be opened.
FontMetrics fontMetrics(Face face, int pixelSize) {
    TTF_Font* font = fontFor(face, pixelSize);
    if (!font) return {};
    return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

int glyphKerning(Face face, int pixelSize, uint32_t first, uint32_t second) {
    TTF_Font* font = fontFor(face, pixelSize);
    if (!font) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, first, second);
}

void releaseThreadFonts() {
    for (int i = 0; i < 3; ++i) {
        if (tFonts.fonts[i]) {
            // Closing touches the same shared FreeType library as opening, so it takes the same
            // lock.
            std::lock_guard<std::mutex> lock(gOpenMutex);
            TTF_CloseFont(tFonts.fonts[i]);
            // Clearing the slot makes a second call harmless and lets fontFor reopen the face
            // later.
            tFonts.fonts[i] = nullptr;
            tFonts.sizes[i] = 0;
        }
    }
}

}  // namespace assetgen
