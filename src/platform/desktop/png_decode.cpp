#include "platform/desktop/png_decode.h"

#include <png.h>

#include <cstring>

#include "platform/store/output_file.h"

namespace desktop {
namespace {

// The reader checks a picture's size before it decodes; this only bounds the read.
constexpr size_t kLargestPngBytes = size_t{256} << 20;

}  // namespace

SDL_Surface* decodePngFile(const std::string& path) {
    std::string bytes, error;
    if (!storage::readRegularFile(path, kLargestPngBytes, bytes, error)) return nullptr;
    // The simplified interface keeps libpng's errors and warnings in `image.message`
    // instead of printing them.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    // ARGB8888 words lie in memory as B, G, R, A on the little-endian machines SDL runs on.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace desktop
