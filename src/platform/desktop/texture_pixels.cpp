/*
 * Decodes picture files into ARGB8888 surfaces and attaches the result to the engine texture for
 * later calls.
 */
#include "platform/desktop/texture_pixels.h"

#include <SDL_image.h>

#include <memory>

namespace desktop {

SDL_Surface* loadArgbSurface(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

const TexturePixels* pixelsOf(engine::Texture& texture) {
    if (!texture.backendData) {
        SDL_Surface* surface = loadArgbSurface(texture.path());
        if (!surface)
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot decode picture %s: %s",
                        texture.name().c_str(), SDL_GetError());
        // Stored even when surface is null, so the check above skips the file next time; the
        // record frees its surface when the last reference goes.
        texture.backendData = std::make_shared<TexturePixels>(surface);
    }
    auto* pixels = static_cast<const TexturePixels*>(texture.backendData.get());
    return pixels->surface ? pixels : nullptr;
}

}  // namespace desktop
