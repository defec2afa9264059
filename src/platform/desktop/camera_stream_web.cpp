// The camera in a browser: the page opens it with getUserMedia, decodes its frames with the
// zxing reader the page loads, and hands the grey frames and the readings to the open stream
// here. There is one camera on a page, so the page talks to whichever stream is open.
#include <emscripten.h>

#include <mutex>
#include <utility>

#include "platform/desktop/camera_stream.h"

namespace desktop {
namespace {

struct PageCamera {
    std::mutex mutex;
    CameraStream* open = nullptr;
};

PageCamera& pageCamera() {
    static PageCamera camera;
    return camera;
}

// Runs `report` on the open stream; news for a stream that has closed is dropped.
template <typename Report>
void toOpenStream(Report&& report) {
    PageCamera& camera = pageCamera();
    std::lock_guard lock(camera.mutex);
    if (camera.open != nullptr) report(*camera.open);
}

// The page's camera functions, when the page has them (a page without camera support
// answers as a failed camera).
EM_JS(void, pageOpenCamera, (), {
    if (Module.gwPage && Module.gwPage.openCamera)
        Module.gwPage.openCamera();
    else
        Module.ccall("gw_camera_failed", null, ["string"], ["this page has no camera"]);
});
EM_JS(void, pageCloseCamera, (), {
    if (Module.gwPage && Module.gwPage.closeCamera) Module.gwPage.closeCamera();
});

}  // namespace

std::string cameraPipelineFor(const std::string& given) {
    return given;
}

CameraStream::CameraStream(std::string pipeline) : pipeline_(std::move(pipeline)) {
    {
        PageCamera& camera = pageCamera();
        std::lock_guard lock(camera.mutex);
        camera.open = this;
    }
    pageOpenCamera();
}

CameraStream::~CameraStream() {
    {
        PageCamera& camera = pageCamera();
        std::lock_guard lock(camera.mutex);
        if (camera.open == this) camera.open = nullptr;
    }
    pageCloseCamera();
}

void CameraStream::run() {}

}  // namespace desktop

// What the page tells the game about its camera.
extern "C" {

EMSCRIPTEN_KEEPALIVE void gw_camera_failed(const char* why) {
    const std::string text = why ? why : "the camera failed";
    desktop::toOpenStream([&](desktop::CameraStream& stream) { stream.fail(text); });
}

// A grey frame, a byte a pixel, rows packed.
EMSCRIPTEN_KEEPALIVE void gw_camera_frame(const uint8_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
    desktop::CameraFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(pixels, pixels + size_t(width) * size_t(height));
    desktop::toOpenStream([&](desktop::CameraStream& stream) { stream.showFrame(frame); });
}

// A barcode the page read: its text and its format as the desktop reader names it.
EMSCRIPTEN_KEEPALIVE void gw_camera_reading(const char* text, const char* format) {
    if (text == nullptr || format == nullptr) return;
    desktop::CameraReading reading{text, format};
    desktop::toOpenStream(
        [&](desktop::CameraStream& stream) { stream.offerReading(std::move(reading)); });
}

}  // extern "C"
