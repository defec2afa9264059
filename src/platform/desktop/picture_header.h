#pragma once

#include <string>

namespace desktop {

enum class PictureFormat { Png, Jpeg, Bmp, Gif };

// Width and height of a PNG, JPEG, BMP or GIF picture, read from the file's header alone, so
// a picture can be refused by its size before anything decodes it (a small PNG may unpack
// into gigabytes). False with `problem` set when the file cannot be read or is none of these.
// `format` is the header that was read: the picture must be decoded as that and nothing else.
bool ReadPictureSize(const std::string& path, PictureFormat& format, long& width, long& height,
                     std::string& problem);
bool ReadPictureSize(const std::string& path, long& width, long& height, std::string& problem);

}  // namespace desktop
