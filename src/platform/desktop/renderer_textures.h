#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/engine/texture.h"

namespace desktop {

// The SDL textures one renderer made from engine textures. An entry is rebuilt when its
// engine texture was replaced (same address, new object) or its pixels were dropped by a
// graphics restore, and swept once the engine texture is gone.
class RendererTextures {
public:
    explicit RendererTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RendererTextures();
    RendererTextures(const RendererTextures&) = delete;
    RendererTextures& operator=(const RendererTextures&) = delete;

    // Null when the picture cannot be decoded.
    SDL_Texture* get(const engine::TexturePtr& texture);
    // Frees the SDL textures of engine textures that no longer exist.
    void sweep();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<engine::Texture> owner;
        std::weak_ptr<void> pixels;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture*, Entry> entries_;
};

// Nearest-neighbour sampling, so pixel art stays sharp at every scale.
SDL_Texture* makeNearestTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace desktop
