// A picture file of any content (the player picks the file) or a grid of grey pixels,
// through the barcode reader the desktop host scans with.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/temp_folder.h"
#include "platform/desktop/barcode_reader.h"

namespace {

// Wide enough for an EAN-13 at one pixel a module with its quiet zones.
constexpr int kMaxWidth = 128;
constexpr int kMaxHeight = 32;

void checkReading(const desktop::BarcodeReading& reading) {
    using Outcome = desktop::BarcodeReading::Outcome;
    if (reading.outcome == Outcome::Read)
        FuzzCheck(!reading.text.empty() && !reading.format.empty(), "a reading names its code");
    else
        FuzzCheck(reading.text.empty(), "no reading, no text");
    FuzzCheck(reading.outcome == Outcome::BadPicture || reading.error.empty(),
              "only a bad picture has an error");
}

// Grey pixels, one byte each, so the reader sees bars rather than a file format. The bytes
// repeat over the grid: one row of bytes draws a clean one-dimensional code.
desktop::BarcodeReading readGrid(ByteReader& in) {
    const int width = 1 + in.byte() % kMaxWidth;
    const int height = 1 + in.byte() % kMaxHeight;
    const std::string_view grey = in.rest();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    FuzzCheck(surface != nullptr, "a small surface can be made");
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y * width + x);
            const uint32_t g = grey.empty() ? 255u : static_cast<uint8_t>(grey[at % grey.size()]);
            row[x] = 0xff000000u | g << 16 | g << 8 | g;
        }
    }
    desktop::BarcodeReading reading = desktop::readBarcodeSurface(surface);
    SDL_FreeSurface(surface);
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    if (in.byte() & 1) {
        checkReading(readGrid(in));
        return 0;
    }
    // The file way is the game's own: the picture is decoded by its contents, not its name.
    static const TempFolder folder("gw-fuzz-picture");
    const std::string_view rest = in.rest();
    checkReading(desktop::readBarcodeFile(folder.write("picture", rest).string()));
    return 0;
}
