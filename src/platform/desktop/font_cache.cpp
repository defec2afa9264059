#include "platform/desktop/font_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/texture.h"

namespace desktop {

bool ensureTrueType() {
    static bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

FontCache::~FontCache() {
    // Fonts outliving SDL_ttf (a cache destroyed at exit) must not be closed.
    if (TTF_WasInit() == 0) return;
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::get(const std::string& fontFile, float pixelSize) {
    if (!ensureTrueType()) return nullptr;
    int size = std::clamp(int(std::lround(pixelSize)), 1, 512);
    // Keyed by path, so a change of asset folder never serves the old folder's font.
    std::string path = engine::TextureCache::instance().pathFor(fontFile);
    auto key = std::make_pair(path, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot open font %s: %s", path.c_str(),
                    TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

}  // namespace desktop
