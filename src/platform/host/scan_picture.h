#pragma once

#include <optional>
#include <string>

namespace host {

// A barcode picture handed to the game outside the camera (a file dropped on the desktop
// window). The hub takes it as a press of its scan button, so the scan keeps its tier and
// its action-point check; the host's camera then reads this picture instead of opening. A
// picture the hub cannot take at that moment is dropped: it never turns up in a later scan.
void OfferScanPicture(const std::string& path);
bool ScanPictureOffered();
// The camera's side: the offered picture, taken away.
std::optional<std::string> TakeScanPicture();
void WithdrawScanPicture();

}  // namespace host
