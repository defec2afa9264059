#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace desktop {

// The picture formats a barcode photo is read from, recognised by their contents, and the
// size a file's header declares. A decoder allocates the whole picture from these numbers
// before it reads a pixel, so a tiny damaged file can ask for gigabytes; the reader checks
// them first.
enum class PhotoFormat { Png, Jpeg, Bmp };

struct PhotoHeader {
    PhotoFormat format = PhotoFormat::Png;
    int64_t width = 0;
    int64_t height = 0;
};

// The format and declared size, or nothing when the bytes are none of the formats or their
// header is cut off or damaged.
std::optional<PhotoHeader> readPhotoHeader(std::string_view bytes);

// A phone camera's largest photo; anything bigger is refused unread.
inline constexpr int64_t kMaxPhotoPixels = int64_t{8000} * 6000;

// True for a size from 1 x 1 up to kMaxPhotoPixels.
bool photoSizeAccepted(const PhotoHeader& header);

}  // namespace desktop
