#pragma once

// Captions drawn with TrueType fonts. Each worker thread opens its own font objects, since
// one SDL_ttf font must not be used from two threads at once.

#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

enum class Face { Latin, Korean, Japanese };

struct FontFiles {
    std::string latin;
    std::string korean;
    std::string japanese;
};

// Set once, before any thread draws text.
void setFontFiles(const FontFiles& files);
const FontFiles& fontFiles();
// "ko"/"korean", "ja"/"japanese", anything else Latin.
Face faceNamed(const std::string& name);

struct TextStyle {
    Face face = Face::Latin;
    float size = 14;  // pixels
    Rgba color{255, 255, 255, 255};
    Rgba outline{0, 0, 0, 190};
    int outlineWidth = 1;  // 0 for none
};

// Draws text ("\n" breaks lines) centred on (cx, cy), shrinking it until it fits into
// maxWidth × maxHeight. False when the font could not be opened.
bool drawText(Canvas& canvas, const std::string& text, float cx, float cy, float maxWidth,
              float maxHeight, TextStyle style);

// The inked box of one line of text, in pixels from the picture's top-left corner.
struct TextBox {
    int x = 0, y = 0, w = 0, h = 0;
};
// What this thread's drawText calls and framed looks tell about one picture: each line of text
// drawn (the game's layout check reads them to know where a picture carries words), the part
// inside the frame where texts written on it belong, and any character the face lacks.
struct TextRecord {
    std::vector<TextBox> words;
    std::vector<TextBox> areas;
    std::vector<uint32_t> missing;  // code points drawn as the font's empty box
};
// From now on this thread records into `sink` (null stops).
void recordText(TextRecord* sink);
void noteWritingArea(TextBox inside);

// One glyph rendered in white at a pixel size, with the font's metrics, for the bitmap font.
struct RenderedGlyph {
    Canvas image{1, 1};
    int penX = 0;  // where the pen origin sits in image, in pixels from the left
    int advance = 0;
    bool present = false;
};
RenderedGlyph renderGlyph(Face face, int pixelSize, uint32_t codepoint);
struct FontMetrics {
    int ascent = 0;
    int lineSkip = 0;
};
FontMetrics fontMetrics(Face face, int pixelSize);
int glyphKerning(Face face, int pixelSize, uint32_t first, uint32_t second);

// Closes this thread's fonts; call before the thread ends.
void releaseThreadFonts();

}  // namespace assetgen
