/*
 * Feeds a camera stream from a GStreamer pipeline on a thread of its own. The constructor starts
 * the thread, and run builds the pipeline, finds its appsink, asks it for grey frames and pulls
 * them in a loop, copying each one, searching it for a barcode and handing it over. The game's
 * thread never touches the pipeline: it sees only the state, problem, frame and reading kept in
 * the stream. The loop ends on a failure, at the end of the picture or when the destructor asks,
 * and the pipeline is then taken down.
 */
#include "platform/desktop/camera_stream.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video-info.h>

#include <chrono>
#include <cstring>

#include "platform/desktop/barcode_reader.h"

namespace desktop {
namespace {

constexpr const char* kDefaultCamera = "v4l2src";
constexpr const char* kToTheGame = " ! videoconvert ! appsink";
// A live camera gives some 30 frames a second; a file played as fast as it decodes is held
// to the same pace, so an open camera never takes a whole core.
constexpr auto kFrameInterval = std::chrono::milliseconds(33);
// Bounds how long the loop goes without looking at the stop flag and the bus when no frame comes,
// and so how long the destructor waits on a silent camera.
constexpr GstClockTime kPullWait = 100 * GST_MSECOND;

bool gstreamerStarted(std::string& why) {
    // GStreamer is started once for the whole process. The failure is kept too, so a later stream
    // gets the same reason without another try.
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        GError* error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error))
            failure = error ? error->message : "GStreamer did not start";
        if (error) g_error_free(error);
    });
    why = failure;
    return failure.empty();
}

// The pipeline's first appsink, with a reference the caller drops.
GstElement* findAppSink(GstElement* pipeline) {
    // A description of a single element parses to that element and not to a bin. The extra
    // reference lets the caller drop the result the same way in both cases.
    if (GST_IS_APP_SINK(pipeline)) return GST_ELEMENT(gst_object_ref(pipeline));
    if (!GST_IS_BIN(pipeline)) return nullptr;
    GstElement* found = nullptr;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (GST_IS_APP_SINK(element)) found = GST_ELEMENT(gst_object_ref(element));
        // Resetting the value drops its hold on the element, so the reference for the caller is
        // taken before this.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return found;
}

// The first error the pipeline reported, if any.
std::string busError(GstElement* pipeline) {
    std::string why;
    GstBus* bus = gst_element_get_bus(pipeline);
    // This does not wait, and it throws away messages of other kinds that stand before the first
    // error.
    if (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        why = error ? error->message : "the pipeline stopped";
        if (error) g_error_free(error);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return why;
}

// Copies the sample's grey rows into `out`; false when it is not a GRAY8 picture.
bool copyFrame(GstSample* sample, CameraFrame& out) {
    GstVideoInfo info;
    GstCaps* caps = gst_sample_get_caps(sample);
    if (!caps || !gst_video_info_from_caps(&info, caps)) return false;
    if (GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_GRAY8) return false;
    const int width = GST_VIDEO_INFO_WIDTH(&info), height = GST_VIDEO_INFO_HEIGHT(&info);
    const int stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || width <= 0 || height <= 0 || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return false;
    // The last row may come without padding: 638 x 480 with a stride of 640 needs 640 * 479 + 638
    // = 307198 bytes, not 307200.
    const size_t needed = size_t(stride) * size_t(height - 1) + size_t(width);
    const bool whole = stride >= width && map.size >= needed;
    if (whole) {
        out.width = width;
        out.height = height;
        out.pixels.resize(size_t(width) * size_t(height));
        // Rows are copied one at a time to leave out the padding between them, as a CameraFrame is
        // packed.
        for (int y = 0; y < height; ++y)
            std::memcpy(out.pixels.data() + size_t(y) * size_t(width),
                        map.data + size_t(y) * size_t(stride), size_t(width));
    }
    gst_buffer_unmap(buffer, &map);
    return whole;
}

}  // namespace

// A blank value gives "v4l2src ! videoconvert ! appsink", and "videotestsrc" gets the same ending.
// A value that mentions appsink anywhere is used unchanged.
std::string cameraPipelineFor(const std::string& given) {
    if (given.find_first_not_of(" \t") == std::string::npos)
        return kDefaultCamera + std::string(kToTheGame);
    if (given.find("appsink") == std::string::npos) return given + kToTheGame;
    return given;
}

CameraStream::CameraStream(std::string pipeline) : pipeline_(std::move(pipeline)) {
    thread_ = std::thread([this] { run(); });
}

CameraStream::~CameraStream() {
    // The flag must be set before the join, or run would go on pulling frames and the join would
    // not return. The join keeps the members alive until the thread has finished with them.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void CameraStream::run() {
    std::string why;
    if (!gstreamerStarted(why)) return fail("no camera: " + why);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(pipeline_.c_str(), &error);
    if (error) {
        why = error->message;
        g_error_free(error);
        // The parser can report an error and still return a partly built pipeline, which has to be
        // released as well.
        if (pipeline) gst_object_unref(pipeline);
        return fail("the camera pipeline does not read: " + why);
    }
    GstElement* sink = findAppSink(pipeline);
    if (!sink) {
        gst_object_unref(pipeline);
        return fail("the camera pipeline has no appsink");
    }
    GstCaps* gray = gst_caps_from_string("video/x-raw,format=GRAY8");
    gst_app_sink_set_caps(GST_APP_SINK(sink), gray);
    gst_caps_unref(gray);
    // The game pulls frames as it decodes them: the source waits, nothing piles up.
    gst_app_sink_set_max_buffers(GST_APP_SINK(sink), 2);
    gst_app_sink_set_drop(GST_APP_SINK(sink), FALSE);
    // Frames are handed over as they arrive and not by their timestamps; the loop below keeps the
    // pace itself.
    g_object_set(sink, "sync", FALSE, nullptr);

    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        why = busError(pipeline);
        // No return here: the Failed state skips the loop, and the clean-up at the end still runs.
        fail("no camera: " + (why.empty() ? std::string("the pipeline does not start") : why));
    }
    auto last = std::chrono::steady_clock::now() - kFrameInterval;
    CameraFrame frame;
    while (state_ != State::Failed && !stopping_) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), kPullWait);
        // No sample can mean a timeout, an error or the end, so the bus is asked first and then
        // the sink. A plain timeout just tries again.
        if (!sample) {
            if (std::string failure = busError(pipeline); !failure.empty()) {
                fail("no camera: " + failure);
            } else if (gst_app_sink_is_eos(GST_APP_SINK(sink))) {
                std::lock_guard<std::mutex> lock(mutex_);
                problem_ = "the camera's picture ended";
                state_ = State::Ended;
                break;
            }
            continue;
        }
        const bool copied = copyFrame(sample, frame);
        gst_sample_unref(sample);
        if (!copied) continue;
        BarcodeReading reading =
            readBarcodeGray(frame.pixels.data(), frame.width, frame.height, frame.width);
        if (reading.outcome == BarcodeReading::Outcome::Read)
            offerReading(CameraReading{reading.text, reading.format});
        showFrame(frame);
        const auto now = std::chrono::steady_clock::now();
        // A frame that took 12 ms is followed by a sleep of 21 ms; one that took 40 ms by none.
        if (now - last < kFrameInterval) std::this_thread::sleep_for(kFrameInterval - (now - last));
        last = std::chrono::steady_clock::now();
    }
    // Elements must be back in the NULL state before their last reference goes. The sink's
    // reference is the one findAppSink took.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
}

}  // namespace desktop
