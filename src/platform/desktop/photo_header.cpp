#include "platform/desktop/photo_header.h"

namespace desktop {
namespace {

uint32_t bigEndian(std::string_view b, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | static_cast<uint8_t>(b[at + i]);
    return value;
}

uint32_t littleEndian(std::string_view b, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = bytes; i-- > 0;) value = value << 8 | static_cast<uint8_t>(b[at + i]);
    return value;
}

std::optional<PhotoHeader> pngHeader(std::string_view b) {
    // The first chunk is IHDR, 13 bytes long: width and height come first in it.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return PhotoHeader{PhotoFormat::Png, bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// Markers without a length: TEM, the restart markers and a repeated start of image.
bool standalone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Start-of-frame markers C0-CF carry the size; C4, C8 and CC are other tables.
bool startOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PhotoHeader> jpegHeader(std::string_view b) {
    size_t at = 2;  // after the start of image
    while (at + 1 < b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        at += 2;
        if (marker == 0xFF) {  // fill byte before a marker
            --at;
            continue;
        }
        if (standalone(marker)) continue;
        // The end of the image or its scan data before any frame: there is no size.
        if (marker == 0xD9 || marker == 0xDA || at + 2 > b.size()) return std::nullopt;
        const uint32_t length = bigEndian(b, at, 2);
        if (length < 2) return std::nullopt;
        if (startOfFrame(marker)) {
            if (length < 7 || at + 7 > b.size()) return std::nullopt;
            return PhotoHeader{PhotoFormat::Jpeg, bigEndian(b, at + 5, 2), bigEndian(b, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<PhotoHeader> bmpHeader(std::string_view b) {
    if (b.size() < 18) return std::nullopt;
    const uint32_t infoSize = littleEndian(b, 14, 4);
    if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
        if (b.size() < 22) return std::nullopt;
        return PhotoHeader{PhotoFormat::Bmp, littleEndian(b, 18, 2), littleEndian(b, 20, 2)};
    }
    if (infoSize < 16 || b.size() < 26) return std::nullopt;
    const auto width = static_cast<int32_t>(littleEndian(b, 18, 4));
    const auto height = static_cast<int32_t>(littleEndian(b, 22, 4));
    // A negative height stores the rows top-down; a negative width means nothing.
    return PhotoHeader{PhotoFormat::Bmp, width, height < 0 ? -int64_t{height} : height};
}

}  // namespace

std::optional<PhotoHeader> readPhotoHeader(std::string_view bytes) {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return pngHeader(bytes);
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF") return jpegHeader(bytes);
    if (bytes.substr(0, 2) == "BM") return bmpHeader(bytes);
    return std::nullopt;
}

bool photoSizeAccepted(const PhotoHeader& header) {
    return header.width >= 1 && header.height >= 1 &&
           header.width <= kMaxPhotoPixels / header.height;
}

}  // namespace desktop
