// What a camera stream holds between its source and the game's thread, the same whichever
// source feeds it (a GStreamer pipeline on the desktop, the page's camera in a browser).
#include <utility>

#include "platform/desktop/camera_stream.h"

namespace desktop {

std::string CameraStream::problem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

bool CameraStream::newFrame(CameraFrame& out, uint64_t& seen) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frameNumber_ == seen) return false;
    out = frame_;
    seen = frameNumber_;
    return true;
}

std::optional<CameraReading> CameraStream::takeReading() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<CameraReading> reading = std::move(reading_);
    reading_.reset();
    return reading;
}

void CameraStream::showFrame(const CameraFrame& frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A failed or ended camera stays so: a frame still on its way changes nothing.
    if (state_ == State::Failed || state_ == State::Ended) return;
    frame_ = frame;
    ++frameNumber_;
    if (state_ == State::Starting) state_ = State::Running;
}

void CameraStream::offerReading(CameraReading reading) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Failed || state_ == State::Ended || reading_) return;
    reading_ = std::move(reading);
}

void CameraStream::fail(std::string why) {
    std::lock_guard<std::mutex> lock(mutex_);
    problem_ = std::move(why);
    state_ = State::Failed;
}

}  // namespace desktop
