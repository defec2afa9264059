#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

// Decodes a PNG file into a new ARGB8888 surface, or null when it does not decode. libpng's
// own report of a damaged file stays inside: the caller says the one line a player sees.
SDL_Surface* decodePngFile(const std::string& path);

}  // namespace desktop
