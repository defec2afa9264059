#define ZX_USE_UTF8 1
#include "platform/desktop/barcode_reader.h"

#include <SDL_image.h>
#include <ZXing/ReadBarcode.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/desktop/photo_header.h"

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

// A photo file is far smaller than this; a bigger file is not read into memory at all.
constexpr std::uintmax_t kMaxPhotoFileBytes = 64u << 20;

std::optional<std::string> fileBytes(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxPhotoFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// Only the formats cameras, phones and scanners save are decoded, each by its own decoder
// and only when its header declares a size a camera makes: the player may pick any file, and
// a decoder allocates the whole picture its header asks for before reading a pixel.
SDL_Surface* loadPhoto(const std::string& path) {
    const std::optional<std::string> bytes = fileBytes(path);
    if (!bytes) return nullptr;
    const std::optional<PhotoHeader> header = readPhotoHeader(*bytes);
    if (!header || !photoSizeAccepted(*header)) return nullptr;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!memory) return nullptr;
    SDL_Surface* loaded = nullptr;
    switch (header->format) {
        case PhotoFormat::Png:
            loaded = IMG_LoadPNG_RW(memory);
            break;
        case PhotoFormat::Jpeg:
            loaded = IMG_LoadJPG_RW(memory);
            break;
        case PhotoFormat::Bmp:
            loaded = IMG_LoadBMP_RW(memory);
            break;
    }
    SDL_RWclose(memory);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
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
    SDL_Surface* surface = loadPhoto(path);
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
