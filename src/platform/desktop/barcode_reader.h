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
    std::string error;    // why a picture did not load, naming the file
    std::string problem;  // the same without the file's name
};

// Larger pictures are refused before decoding: a barcode needs far fewer pixels, and a
// small compressed file of 16000 x 16000 would unpack into a gigabyte.
inline constexpr long kLargestBarcodePicture = 8192;

BarcodeReading readBarcodeFile(const std::string& path);
BarcodeReading readBarcodeSurface(SDL_Surface* surface);

}  // namespace desktop
