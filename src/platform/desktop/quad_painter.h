#pragma once

#include <SDL.h>

#include "platform/engine/geometry.h"

namespace desktop {

// One textured rectangle: the part `source` (texels, origin top-left) of a texture shown on
// the node-space rectangle (0, 0, width, height), y up, mapped to pixels by `toPixels`.
struct Quad {
    SDL_Texture* texture = nullptr;       // drawn through a renderer
    const SDL_Surface* pixels = nullptr;  // or straight into a surface (ARGB8888)
    SDL_FRect source{};
    float width = 0;
    float height = 0;
    engine::Affine toPixels;
    bool flipX = false;
    bool flipY = false;
    SDL_Color color{255, 255, 255, 255};  // tint and opacity
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// Draws a quad. Upright quads take SDL's plain copy, turned or mirrored ones its rotated copy
// (both blitted fast by the software renderer); only a skewed quad, which neither can show,
// goes through two textured triangles.
void paintQuad(SDL_Renderer* renderer, const Quad& quad);

// True when `t` keeps a node rectangle upright in pixels (no rotation, skew or mirroring).
bool isUpright(const engine::Affine& t);

}  // namespace desktop
