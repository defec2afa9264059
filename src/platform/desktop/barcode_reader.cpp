#define ZX_USE_UTF8 1
#include "platform/desktop/barcode_reader.h"

#include <ZXing/ReadBarcode.h>

#include <array>
#include <utility>

#include "platform/desktop/texture_pixels.h"

namespace desktop {
namespace {

struct FormatName {
    ZXing::BarcodeFormat format;
    const char* name;
};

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

}  // namespace

BarcodeReading readBarcodeSurface(SDL_Surface* surface) {
    BarcodeReading reading;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.error = "not a picture";
        return reading;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // ARGB8888 words lie in memory as B, G, R, A on the little-endian machines SDL runs on.
    ZXing::ImageView image(
        static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB,
        surface->pitch);
    ZXing::DecodeHints hints;
    hints.setFormats(wantedFormats());
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Result result = ZXing::ReadBarcode(image, hints);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const char* name = result.isValid() ? nameOf(result.format()) : nullptr;
    if (!name) return reading;
    reading.outcome = BarcodeReading::Outcome::Read;
    reading.text = result.text();
    reading.format = name;
    return reading;
}

BarcodeReading readBarcodeFile(const std::string& path) {
    SDL_Surface* surface = loadArgbSurface(path);
    if (!surface) {
        BarcodeReading reading;
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.error = std::string("cannot read the picture ") + path;
        return reading;
    }
    BarcodeReading reading = readBarcodeSurface(surface);
    SDL_FreeSurface(surface);
    return reading;
}

}  // namespace desktop
