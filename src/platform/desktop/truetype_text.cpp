/*
 * Rasterises TrueType text with SDL_ttf, optionally over a dark edge, and keeps the pictures of
 * labels from frame to frame. TrueTypeText::picture() looks a label up by the properties that
 * shape its pixels and renders it on a miss; endFrame() moves the frame count on and drops
 * pictures that went unused. TrueTypeMeasurer uses the same plain rendering to get sizes for
 * layout, with a font cache of its own.
 */
#include "platform/desktop/truetype_text.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/renderer_textures.h"
#include "platform/engine/text_layout.h"

namespace desktop {
namespace {

// About three seconds of frames at 60 a second.
constexpr uint64_t kUnusedFrames = 180;
// The edge around TrueType glyphs: the dark of the bitmap font's outline, one point wide.
constexpr SDL_Color kTextEdge{24, 18, 14, 255};

int wrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Whether a label is dark ink (drawn without an edge), as part of its picture's cache key.
int InkKey(const engine::Label& label) {
    const engine::Color3 c = label.color();
    // Weighted brightness, split at 128: yellow (255, 255, 0) gives about 227 and so 0, brown (90,
    // 60, 40) about 67 and so 1.
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 128 ? 1 : 0;
}

}  // namespace

SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, int wrapPixels,
                               engine::TextAlign align) {
    if (!font || text.empty()) return nullptr;
    // The alignment is stored on the font itself, and the edge rendering in
    // renderOutlinedTextSurface() relies on it still being set.
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    // White lets the tint at draw time give the final colour. A negative wrap width would become a
    // huge number in the unsigned cast, hence the floor at 0.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          Uint32(std::max(wrapPixels, 0)));
}

SDL_Surface* renderOutlinedTextSurface(TTF_Font* font, const std::string& text, int wrapPixels,
                                       engine::TextAlign align, int outlinePixels) {
    SDL_Surface* fill = renderTextSurface(font, text, wrapPixels, align);
    if (!fill || outlinePixels <= 0) return fill;
    TTF_SetFontOutline(font, outlinePixels);
    // The outlined glyphs are wider by the edge on each side: wrap them that much later so
    // both renderings break their lines at the same words.
    const int edgeWrap = wrapPixels > 0 ? wrapPixels + 2 * outlinePixels : 0;
    SDL_Surface* edge =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kTextEdge, Uint32(edgeWrap));
    // The font is reused for other texts, so an outline left on would thicken the next plain
    // rendering.
    TTF_SetFontOutline(font, 0);
    // Without an edge the plain text is still usable.
    if (!edge) return fill;
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    // The edge surface is larger by the outline on every side, so the fill moves in by that much
    // to sit in the middle of its edge.
    SDL_Rect at{outlinePixels, outlinePixels, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, edge, &at);
    SDL_FreeSurface(fill);
    return edge;
}

void TrueTypeText::release(Picture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.surface) SDL_FreeSurface(picture.surface);
    // Clears the pointers so that a second release of the same picture does nothing.
    picture = {};
}

TrueTypeText::~TrueTypeText() {
    for (auto& [key, entry] : cache_) release(entry.picture);
}

// The returned picture is a copy of pointers the cache owns. They hold until endFrame() evicts the
// entry or this object is destroyed, and the caller must not free them.
TrueTypeText::Picture TrueTypeText::picture(const engine::Label& label, float density) {
    if (label.text().empty()) return {};
    // The separators keep neighbouring fields from running together. Colour enters only as light
    // or dark, because the exact tint is applied when drawing; a property that comes to affect the
    // pixels must be added here, or labels would share a wrong picture.
    std::string key = label.fontFile() + '\x1f' + std::to_string(label.fontSize()) + '\x1f' +
                      std::to_string(label.box().width) + '\x1f' +
                      std::to_string(int(label.alignment())) + '\x1f' + std::to_string(density) +
                      '\x1f' + std::to_string(InkKey(label)) + '\x1f' + label.text();
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastFrame = frame_;
        return it->second.picture;
    }
    Entry entry;
    entry.lastFrame = frame_;
    entry.picture.density = density;
    // A 16 point label at density 2 asks for a font of size 32.
    TTF_Font* font = fonts_.get(label.fontFile(), label.fontSize() * density);
    // Rounded down so the wrap width never exceeds the box: 100.3 points at density 2 wrap at 200
    // pixels. A box without width means no wrapping.
    int wrap = label.box().width > 0 ? int(std::floor(label.box().width * density)) : 0;
    // Light texts get the dark edge that lets them read on any picture; dark ink on a light
    // box reads by itself, and a dark edge only smudges it.
    const int edge = InkKey(label) == 1 ? 0 : std::max(1, int(std::lround(density)));
    if (SDL_Surface* surface =
            renderOutlinedTextSurface(font, label.text(), wrap, label.alignment(), edge)) {
        entry.picture.pixelWidth = surface->w;
        entry.picture.pixelHeight = surface->h;
        if (renderer_) {
            entry.picture.texture = makeNearestTexture(renderer_, surface);
            SDL_FreeSurface(surface);
        } else if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            // Already in the right format, so the surface passes to the cache without a copy.
            entry.picture.surface = surface;
        } else {
            entry.picture.surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
        }
    }
    // A failed rendering is stored too, as an empty picture, so a broken font is not tried again
    // on every frame the label is drawn.
    cache_.emplace(key, entry);
    return entry.picture;
}

void TrueTypeText::endFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A picture last used in frame 100 survives a count of 280 and goes at 281.
        if (frame_ - it->second.lastFrame > kUnusedFrames) {
            release(it->second.picture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

engine::Size TrueTypeMeasurer::measureTrueType(const std::string& text, const std::string& fontFile,
                                               float size, engine::Size box) {
    TTF_Font* font = fonts_.get(fontFile, size);
    if (!font) return engine::approximateTextSize(text, size, box.width);
    // An empty text has no width but keeps the height of one line.
    if (text.empty()) return {0, float(TTF_FontLineSkip(font))};
    int wrap = box.width > 0 ? int(std::floor(box.width)) : 0;
    // Measured at one pixel per point and without the edge, so the drawn picture may differ
    // slightly; SceneDrawer::drawLabel() aligns for that difference.
    SDL_Surface* surface = renderTextSurface(font, text, wrap, engine::TextAlign::Left);
    if (!surface) return engine::approximateTextSize(text, size, box.width);
    engine::Size measured{float(surface->w), float(surface->h)};
    SDL_FreeSurface(surface);
    return measured;
}

engine::Size TrueTypeMeasurer::measureBitmap(const std::string& text, const std::string& fnt,
                                             float scale) {
    return engine::measureBitmapText(text, fnt, scale);
}

}  // namespace desktop
