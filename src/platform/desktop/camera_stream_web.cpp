// The camera in a browser: the page opens it with getUserMedia, decodes its frames with the
// zxing reader the page loads, and hands the grey frames and the readings to the game here.
// There is one camera on a page, so its news lives in one place that every stream reads.
#include <emscripten.h>

#include <cstring>
#include <utility>

#include "platform/desktop/camera_stream.h"

namespace desktop {
namespace {

struct PageCamera {
    std::mutex mutex;
    CameraStream::State state = CameraStream::State::Starting;
    std::string problem;
    CameraFrame frame;
    uint64_t frameNumber = 0;
    std::optional<CameraReading> reading;
    bool open = false;
};

PageCamera& pageCamera() {
    static PageCamera camera;
    return camera;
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
    PageCamera& camera = pageCamera();
    {
        std::lock_guard lock(camera.mutex);
        camera.state = State::Starting;
        camera.problem.clear();
        camera.frame = {};
        camera.reading.reset();
        camera.open = true;
    }
    pageOpenCamera();
}

CameraStream::~CameraStream() {
    PageCamera& camera = pageCamera();
    {
        std::lock_guard lock(camera.mutex);
        camera.open = false;
    }
    pageCloseCamera();
}

std::string CameraStream::problem() const {
    PageCamera& camera = pageCamera();
    std::lock_guard lock(camera.mutex);
    if (camera.state == State::Starting || camera.state == State::Running) return {};
    return camera.problem;
}

bool CameraStream::newFrame(CameraFrame& out, uint64_t& seen) const {
    PageCamera& camera = pageCamera();
    std::lock_guard lock(camera.mutex);
    if (camera.frameNumber == seen) return false;
    out = camera.frame;
    seen = camera.frameNumber;
    return true;
}

std::optional<CameraReading> CameraStream::takeReading() {
    PageCamera& camera = pageCamera();
    std::lock_guard lock(camera.mutex);
    return std::exchange(camera.reading, std::nullopt);
}

void CameraStream::run() {}

void CameraStream::fail(std::string why) {
    PageCamera& camera = pageCamera();
    std::lock_guard lock(camera.mutex);
    camera.state = State::Failed;
    camera.problem = std::move(why);
}

}  // namespace desktop

// What the page tells the game about its camera. Nothing is taken while no stream is open,
// so a late frame after the overlay closed is dropped.
extern "C" {

EMSCRIPTEN_KEEPALIVE void gw_camera_running() {
    auto& camera = desktop::pageCamera();
    std::lock_guard lock(camera.mutex);
    if (camera.open) camera.state = desktop::CameraStream::State::Running;
}

EMSCRIPTEN_KEEPALIVE void gw_camera_failed(const char* why) {
    auto& camera = desktop::pageCamera();
    std::lock_guard lock(camera.mutex);
    if (!camera.open) return;
    camera.state = desktop::CameraStream::State::Failed;
    camera.problem = why ? why : "the camera failed";
}

// A grey frame, a byte a pixel, rows packed.
EMSCRIPTEN_KEEPALIVE void gw_camera_frame(const uint8_t* pixels, int width, int height) {
    auto& camera = desktop::pageCamera();
    std::lock_guard lock(camera.mutex);
    if (!camera.open || pixels == nullptr || width <= 0 || height <= 0 || width > 4096 ||
        height > 4096)
        return;
    camera.frame.width = width;
    camera.frame.height = height;
    camera.frame.pixels.assign(pixels, pixels + size_t(width) * size_t(height));
    ++camera.frameNumber;
}

// A barcode the page read: its text and its format as the desktop reader names it.
EMSCRIPTEN_KEEPALIVE void gw_camera_reading(const char* text, const char* format) {
    auto& camera = desktop::pageCamera();
    std::lock_guard lock(camera.mutex);
    if (!camera.open || text == nullptr || format == nullptr || camera.reading) return;
    camera.reading = desktop::CameraReading{text, format};
}

}  // extern "C"
