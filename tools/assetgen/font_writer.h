#pragma once

// Writes a bitmap font in the AngelCode BMFont text format with one page picture, rendered
// from a TrueType face: white glyphs with a dark rim, so that tinted labels stay readable.

#include <functional>
#include <string>

#include "canvas.h"
#include "text.h"

namespace assetgen {

struct BitmapFontJob {
    Face face = Face::Latin;
    int pixelSize = 32;
    int outline = 2;
    std::string fntPath;   // where the .fnt goes
    std::string pageName;  // the page picture's file name, written next to the .fnt
    std::string pagePath;
};

using SavePng = std::function<bool(const Canvas&, const std::string& path, std::string* error)>;

// Covers the printable ASCII range 32–126; the page is sized to fit.
bool writeBitmapFont(const BitmapFontJob& job, const SavePng& savePng, std::string* error,
                     int* pageWidth = nullptr, int* pageHeight = nullptr);

}  // namespace assetgen
