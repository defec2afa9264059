#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

// One grey picture from the camera: a byte a pixel, rows packed.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct CameraReading {
    std::string text;
    std::string format;  // as BarcodeReading names it: "EAN-13", "Code 128", ...
};

// A live camera through GStreamer: a pipeline ending in an appsink that gives GRAY8 frames.
// Its own thread starts the pipeline, pulls the frames and looks for a barcode in each, so
// neither a slow device nor the decoding holds up the game; the game's thread only picks up
// the latest frame and what was read.
class CameraStream {
public:
    enum class State { Starting, Running, Failed, Ended };

    explicit CameraStream(std::string pipeline);
    ~CameraStream();  // stops the pipeline and waits for its thread
    CameraStream(const CameraStream&) = delete;
    CameraStream& operator=(const CameraStream&) = delete;

    State state() const { return state_.load(); }
    // Why the camera failed or ended, for the player.
    std::string problem() const;
    // The latest frame when it is newer than frame number `seen` (which it then updates).
    bool newFrame(CameraFrame& out, uint64_t& seen) const;
    // The first barcode read since the last call (its text and format), taken away.
    std::optional<CameraReading> takeReading();

    const std::string& pipeline() const { return pipeline_; }

    // What the camera's source reports: the stream's own thread on the desktop, the page's
    // camera in a browser. The first frame means the camera is running; a reading waits
    // until it is taken, and the ones read meanwhile are dropped.
    void showFrame(const CameraFrame& frame);
    void offerReading(CameraReading reading);
    void fail(std::string why);

private:
    void run();

    std::string pipeline_;
    std::atomic<State> state_{State::Starting};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::string problem_;
    CameraFrame frame_;
    uint64_t frameNumber_ = 0;
    std::optional<CameraReading> reading_;
    std::thread thread_;
};

// The pipeline the camera reads for a --camera value: the first video device when it is
// empty; "! videoconvert ! appsink" (GRAY8) added to one that has no appsink of its own.
std::string cameraPipelineFor(const std::string& given);

}  // namespace desktop
