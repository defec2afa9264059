#pragma once

#include <SDL.h>

#include "platform/desktop/quad_painter.h"

namespace desktop {

// Draws quads straight into an ARGB8888 surface with nearest-neighbour sampling, in one pass
// over the covered pixels and without any temporary surface: a scaled or turned picture costs
// what its pixels cost. Upright pictures land on the pixels SDL's renderer gives them (the
// corner and size truncated to whole pixels, the same texel for each pixel), so pixel art
// keeps its exact look at every whole scale; turned and skewed ones sample at pixel centres.
// Blending follows SDL's own arithmetic: tint and opacity scale the texel, normal blending
// covers by the texel's alpha, additive adds the texel weighted by its alpha.
void paintQuadPixels(SDL_Surface* target, const SDL_Rect& clip, const Quad& quad);

}  // namespace desktop
