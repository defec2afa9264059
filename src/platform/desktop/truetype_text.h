#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/desktop/font_cache.h"
#include "platform/engine/label.h"

namespace desktop {

// A text drawn white with one TrueType font, wrapped at `wrapPixels` (0: only at line
// breaks) and aligned within its lines; null for an empty text or a font that failed.
SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, int wrapPixels,
                               engine::TextAlign align);
// The same text with a dark edge `outlinePixels` wide around every glyph, as the bitmap font
// has one: white or yellow text then reads on light panels as well as on dark ones. The
// surface is 2 × outlinePixels larger each way; 0 gives the plain text.
SDL_Surface* renderOutlinedTextSurface(TTF_Font* font, const std::string& text, int wrapPixels,
                                       engine::TextAlign align, int outlinePixels);

// The pictures of TrueType labels for one renderer. Text is rasterised at the screen's pixel
// density, not in design points, so it stays sharp in a scaled window; a picture nobody drew
// for a few seconds is dropped. Without a renderer the pictures stay surfaces, for drawing
// straight into pixels.
class TrueTypeText {
public:
    TrueTypeText(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TrueTypeText();
    TrueTypeText(const TrueTypeText&) = delete;
    TrueTypeText& operator=(const TrueTypeText&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;  // white text with a dark edge; tint with colour and alpha
        SDL_Surface* surface = nullptr;  // the same in ARGB8888, when there is no renderer
        int pixelWidth = 0;
        int pixelHeight = 0;
        float density = 1;  // texture pixels per design point
    };
    Picture picture(const engine::Label& label, float density);
    void endFrame();

private:
    static void release(Picture& picture);
    struct Entry {
        Picture picture;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
};

// Real TrueType sizes for layout, installed with engine::setTextMeasurer by the window; bitmap
// fonts keep the engine's own measure so every backend agrees on them.
class TrueTypeMeasurer : public engine::TextMeasurer {
public:
    engine::Size measureTrueType(const std::string& text, const std::string& font, float size,
                                 engine::Size box) override;
    engine::Size measureBitmap(const std::string& text, const std::string& fnt,
                               float scale) override;

private:
    FontCache fonts_;
};

}  // namespace desktop
