/*
 * Binds a render scale into a callable that writes the running scene to a file on demand.
 */
#include "app/frame_capture.h"

#include "platform/desktop/software_canvas.h"

std::function<bool(const std::string&, std::string&)> frameCaptureFunction(int scale) {
    return [scale](const std::string& file, std::string& error) {
        return desktop::captureRunningScene(scale, file, error);
    };
}
