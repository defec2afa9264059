#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace desktop {

// Open TrueType fonts by asset name and pixel size. Fonts are looked up in the asset folder
// like pictures; a font that does not open is remembered as missing and reported once per size.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file is missing or not a font. Sizes are rounded to whole pixels.
    TTF_Font* get(const std::string& fontFile, float pixelSize);

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// SDL_ttf is started once, on first use; false when it cannot start.
bool ensureTrueType();

}  // namespace desktop
