#pragma once

#include <functional>
#include <string>

// The screenshot hook for headless scripts: draws the current frame into a PNG through the
// desktop backend's software renderer, or is empty when this build has none. A file of the
// saved game at `savePath` is refused.
std::function<bool(const std::string& file, std::string& error)> frameCaptureFunction(
    int scale, const std::string& savePath);
