#include "app/frame_capture.h"

// Until the desktop backend exists there is nothing to draw with.
std::function<bool(const std::string&, std::string&)> frameCaptureFunction(int) { return {}; }
