#include "platform/host/scan_picture.h"

namespace host {
namespace {

// Only the main thread offers and takes pictures: the window's events and the game's ticks
// run there.
std::optional<std::string>& Offered() {
    static std::optional<std::string> picture;
    return picture;
}

}  // namespace

void OfferScanPicture(const std::string& path) {
    Offered() = path;
}

bool ScanPictureOffered() {
    return Offered().has_value();
}

std::optional<std::string> TakeScanPicture() {
    std::optional<std::string> picture = std::move(Offered());
    Offered().reset();
    return picture;
}

void WithdrawScanPicture() {
    Offered().reset();
}

}  // namespace host
