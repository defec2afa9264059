/*
 * Draws rectangles and text for overlays, taking design points and turning them into window
 * pixels. The drawing methods place things through `pixels`, which uses the view last given to
 * setView, so that must be set before a frame is drawn. Text is rendered with a font opened at the
 * final pixel size, which keeps it sharp at any window scale.
 */
#include "platform/desktop/overlay.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "platform/desktop/font_cache.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"

namespace desktop {

std::string overlayFontPath() {
    auto& cache = engine::TextureCache::instance();
    // Each of the game's fonts has the letters of its own language only; Korean text needs
    // the Korean one.
    const bool korean = engine::language() == engine::Language::Korean;
    // The other language's font stays as second choice, ahead of the system fonts, so some text
    // can still be drawn when the preferred file is absent.
    const std::string japaneseFont = cache.pathFor("fonts/PixelMplus10-Regular.ttf");
    const std::string koreanFont = cache.pathFor("fonts/BMHANNA_11yrs_ttf.ttf");
    const std::array<std::string, 4> candidates = {
        korean ? koreanFont : japaneseFont,
        korean ? japaneseFont : koreanFont,
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf",
    };
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined counts as absent and does not
    // throw.
    for (const auto& path : candidates)
        if (std::filesystem::exists(path, ec)) return path;
    return "";
}

OverlayPainter::~OverlayPainter() {
    if (font_) TTF_CloseFont(font_);
}

// With 2 pixels a point and offsetX 10, x = 50 lands on pixel 110. The offset applies to positions
// only; widths and heights are just scaled.
SDL_Rect OverlayPainter::pixels(float x, float y, float w, float h) const {
    float s = view_.pixelsPerPoint;
    return {int(std::lround(view_.offsetX + x * s)), int(std::lround(view_.offsetY + y * s)),
            int(std::lround(w * s)), int(std::lround(h * s))};
}

void OverlayPainter::fill(float x, float y, float w, float h, SDL_Color c) {
    SDL_Rect r = pixels(x, y, w, h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

void OverlayPainter::frame(float x, float y, float w, float h, SDL_Color c) {
    SDL_Rect r = pixels(x, y, w, h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRect(renderer_, &r);
}

TTF_Font* OverlayPainter::font(float size) {
    int pixelsWanted = std::max(1, int(std::lround(size * view_.pixelsPerPoint)));
    // One size is held at a time, so a change of text size or window scale closes the font and
    // opens it again. A pointer from an earlier call is then no longer valid.
    if (font_ && fontPixels_ == pixelsWanted) return font_;
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    // Recorded even if opening fails; font_ is then null, so the next call tries again.
    fontPixels_ = pixelsWanted;
    std::string path = overlayFontPath();
    if (!path.empty() && ensureTrueType()) font_ = TTF_OpenFont(path.c_str(), pixelsWanted);
    return font_;
}

void OverlayPainter::text(const std::string& text, float x, float y, float size, SDL_Color color,
                          bool centred) {
    TTF_Font* f = font(size);
    if (!f || text.empty()) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), color);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Rect at = pixels(x, y, 0, 0);
    // The surface is already in window pixels because the font was opened at that size. Passing
    // its size through `pixels` would scale it twice.
    at.w = surface->w;
    at.h = surface->h;
    if (centred) at.x -= surface->w / 2;
    if (texture) {
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

}  // namespace desktop
