/*
 * Builds the screenshot function, which checks the target file against the saved game before
 * anything is drawn or written.
 */
#include "app/frame_capture.h"

#include "app/save_family.h"
#include "platform/desktop/software_canvas.h"

std::function<bool(const std::string&, std::string&)> frameCaptureFunction(
    int scale, const std::string& savePath) {
    // Both values are captured by copy because the returned function outlives this call.
    return [scale, savePath](const std::string& file, std::string& error) {
        if (IsPartOfTheSave(file, savePath)) {
            error = "\"" + file + "\" is the saved game itself";
            return false;
        }
        return desktop::captureRunningScene(scale, file, error);
    };
}
