// In a browser the page reads barcodes (from the camera and from a chosen picture) with the
// zxing reader it loads, and hands the readings to the open camera. A picture's path typed
// into the camera's line or dropped on the game cannot be read here: the answer says where
// pictures go instead.
#include "platform/desktop/barcode_reader.h"

namespace desktop {
namespace {

BarcodeReading notHere(const std::string& what) {
    BarcodeReading reading;
    reading.outcome = BarcodeReading::Outcome::BadPicture;
    reading.problem = "pictures are read with the page's picture button";
    reading.error = what + ": " + reading.problem;
    return reading;
}

}  // namespace

BarcodeReading readBarcodeFile(const std::string& path) {
    return notHere(path);
}

BarcodeReading readBarcodeSurface(SDL_Surface*) {
    return notHere("the picture");
}

BarcodeReading readBarcodeGray(const uint8_t*, int, int, int) {
    return notHere("the frame");
}

}  // namespace desktop
