#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

// Writes `surface` as a PNG to `path`, whole or not at all: the picture is encoded in memory
// and written through a file beside the target that replaces it only once it is on the
// disk, so a full disk leaves no cut picture and says so. Only a regular file is replaced.
bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace desktop
