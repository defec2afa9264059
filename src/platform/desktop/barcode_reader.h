#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

// What a picture of a barcode reads as: the encoded text and the symbology's name
// ("EAN-13", "EAN-8", "UPC-A", "UPC-E", "Code 128"). Only the product and shipping codes a
// shop shelf carries are looked for.
struct BarcodeReading {
    enum class Outcome { Read, NoBarcode, BadPicture };
    Outcome outcome = Outcome::NoBarcode;
    std::string text;
    std::string format;
    std::string error;  // why a picture did not load
};

// A PNG, JPEG or BMP file (told by its contents) of at most kMaxPhotoPixels
// (platform/desktop/photo_header.h); any other file is a bad picture.
BarcodeReading readBarcodeFile(const std::string& path);
BarcodeReading readBarcodeSurface(SDL_Surface* surface);

}  // namespace desktop
