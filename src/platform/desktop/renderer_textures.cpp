/*
 * Makes SDL textures from engine textures when they are first asked for and keeps them for one
 * renderer. get finds an entry by the engine texture's address and rebuilds it unless both its
 * weak references still match; sweep destroys entries whose owner has expired.
 */
#include "platform/desktop/renderer_textures.h"

#include "platform/desktop/texture_pixels.h"

namespace desktop {

SDL_Texture* makeNearestTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

RendererTextures::~RendererTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* RendererTextures::get(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    Entry& entry = entries_[texture.get()];
    bool current = entry.owner.lock() == texture && texture->backendData &&
                   entry.pixels.lock() == texture->backendData;
    if (current) return entry.texture;

    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = Entry{};
    entry.owner = texture;
    const TexturePixels* pixels = pixelsOf(*texture);
    // Taken after pixelsOf, which fills backendData when it is empty; taken before, it could hold
    // nothing and the next call would rebuild. A failed decode also counts as current, with a null
    // texture.
    entry.pixels = texture->backendData;
    if (pixels) entry.texture = makeNearestTexture(renderer_, pixels->surface);
    return entry.texture;
}

void RendererTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
