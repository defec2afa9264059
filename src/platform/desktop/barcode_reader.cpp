// Finds one retail or Code 128 barcode in a picture file, an ARGB surface or a grey pixel buffer
// and returns its text and format name. A file goes through a header check, a size limit and the
// decoder for its format, and then takes the surface path; surfaces and grey buffers end in the
// same ZXing call. Unusable input gives BadPicture, while a good picture without a code keeps the
// reading's default outcome. The macro must stand before the ZXing header, so that text() yields a
// UTF-8 std::string.
#define ZX_USE_UTF8 1
#include "platform/desktop/barcode_reader.h"

#include <SDL_image.h>
#include <ZXing/ReadBarcode.h>

#include <array>
#include <utility>

#include "platform/desktop/picture_header.h"
#include "platform/desktop/png_decode.h"

namespace desktop {
namespace {

struct FormatName {
    ZXing::BarcodeFormat format;
    const char* name;
};

// One table serves both the search and the naming: a format added here is looked for and gets its
// name, and one left out is neither.
constexpr std::array<FormatName, 5> kFormats{{
    {ZXing::BarcodeFormat::EAN13, "EAN-13"},
    {ZXing::BarcodeFormat::EAN8, "EAN-8"},
    {ZXing::BarcodeFormat::UPCA, "UPC-A"},
    {ZXing::BarcodeFormat::UPCE, "UPC-E"},
    {ZXing::BarcodeFormat::Code128, "Code 128"},
}};

ZXing::BarcodeFormats wantedFormats() {
    ZXing::BarcodeFormats formats;
    for (const auto& f : kFormats) formats |= f.format;
    return formats;
}

const char* nameOf(ZXing::BarcodeFormat format) {
    for (const auto& f : kFormats)
        if (f.format == format) return f.name;
    return nullptr;
}

// Trying harder and rotated costs time but finds codes that are faint or lie sideways. An invalid
// result and a format without a name both end as no reading.
BarcodeReading readImage(const ZXing::ImageView& image) {
    BarcodeReading reading;
    ZXing::DecodeHints hints;
    hints.setFormats(wantedFormats());
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Result result = ZXing::ReadBarcode(image, hints);
    const char* name = result.isValid() ? nameOf(result.format()) : nullptr;
    // A Code 128 found in noise can carry nothing at all; an empty code is no reading.
    if (!name || result.text().empty()) return reading;
    reading.outcome = BarcodeReading::Outcome::Read;
    reading.text = result.text();
    reading.format = name;
    return reading;
}

// The decoder of the header that was checked. SDL_image's IMG_Load would pick a decoder by its
// own look at the contents, so a file with a GIF header could still reach its drawing decoder,
// which leaks on damaged files, and bypass the size check made for the GIF.
SDL_Surface* decodeAs(PictureFormat format, const std::string& path) {
    if (format == PictureFormat::Png) return decodePngFile(path);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* decoded = nullptr;
    switch (format) {
        case PictureFormat::Png:  // decoded above
            break;
        case PictureFormat::Jpeg:
            decoded = IMG_LoadJPG_RW(file);
            break;
        case PictureFormat::Bmp:
            decoded = IMG_LoadBMP_RW(file);
            break;
        case PictureFormat::Gif:
            decoded = IMG_LoadGIF_RW(file);
            break;
    }
    // SDL_image's per-format loaders leave the stream open, so it is closed here whether or not
    // decoding worked.
    SDL_RWclose(file);
    if (!decoded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    return argb;
}

}  // namespace

BarcodeReading readBarcodeSurface(SDL_Surface* surface) {
    BarcodeReading reading;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.error = "not a picture";
        return reading;
    }
    // Some surfaces have valid pixels only while locked, so the view is made and read between lock
    // and unlock. The reading keeps its own text and outlives both.
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // ARGB8888 words lie in memory as B, G, R, A on the little-endian machines SDL runs on.
    ZXing::ImageView image(
        static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB,
        surface->pitch);
    reading = readImage(image);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return reading;
}

// One byte per pixel, so a row needs at least width bytes; longer rows are padding, as with 640
// pixels in rows of 704.
BarcodeReading readBarcodeGray(const uint8_t* pixels, int width, int height, int rowBytes) {
    if (!pixels || width <= 0 || height <= 0 || rowBytes < width) {
        BarcodeReading reading;
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.error = reading.problem = "not a picture";
        return reading;
    }
    return readImage(ZXing::ImageView(pixels, width, height, ZXing::ImageFormat::Lum, rowBytes));
}

BarcodeReading readBarcodeFile(const std::string& path) {
    BarcodeReading reading;
    const auto refuse = [&](const std::string& problem) {
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.problem = problem;
        reading.error = "cannot read the picture " + path + ": " + problem;
        return reading;
    };
    PictureFormat format = PictureFormat::Png;
    long width = 0, height = 0;
    std::string problem;
    // The size comes from the header, so an oversized picture is refused before a decoder
    // allocates memory for it. A side of exactly kLargestBarcodePicture still passes.
    if (!ReadPictureSize(path, format, width, height, problem)) return refuse(problem);
    if (width <= 0 || height <= 0) return refuse("the picture has no pixels");
    if (width > kLargestBarcodePicture || height > kLargestBarcodePicture)
        return refuse("it is " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels; pictures larger than " + std::to_string(kLargestBarcodePicture) +
                      " x " + std::to_string(kLargestBarcodePicture) + " are refused");
    SDL_Surface* surface = decodeAs(format, path);
    if (!surface) return refuse("the picture does not decode");
    reading = readBarcodeSurface(surface);
    SDL_FreeSurface(surface);
    return reading;
}

}  // namespace desktop
