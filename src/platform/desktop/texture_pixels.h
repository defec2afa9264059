#pragma once

#include <SDL.h>

#include "platform/engine/texture.h"

namespace desktop {

// The decoded picture behind an engine texture. It lives in Texture::backendData, so a
// graphics restore (TextureCache::reloadAll) drops it and the next draw decodes the file
// again. A file that does not decode keeps an empty record, so it is tried once per restore
// rather than on every frame.
struct TexturePixels {
    SDL_Surface* surface = nullptr;  // ARGB8888, or null when the file did not decode

    explicit TexturePixels(SDL_Surface* s) : surface(s) {}
    ~TexturePixels() { SDL_FreeSurface(surface); }
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;
};

// The texture's pixels, decoding its file on first use; null when it cannot be read.
const TexturePixels* pixelsOf(engine::Texture& texture);

// Decodes a picture file into an ARGB8888 surface the caller owns; null when it fails.
SDL_Surface* loadArgbSurface(const std::string& path);

}  // namespace desktop
