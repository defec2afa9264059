#include "app/frame_capture.h"

#ifdef GW_HAVE_DESKTOP
#include "platform/desktop/software_canvas.h"
#endif

std::function<bool(const std::string&, std::string&)> frameCaptureFunction(int scale) {
#ifdef GW_HAVE_DESKTOP
    return [scale](const std::string& file, std::string& error) {
        return desktop::captureRunningScene(scale, file, error);
    };
#else
    (void)scale;
    return {};
#endif
}
