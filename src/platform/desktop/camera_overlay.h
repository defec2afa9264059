#pragma once

#include <memory>
#include <string>

#include "platform/desktop/camera_stream.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/overlay.h"

namespace desktop {

// The typed line of the camera overlay. Digits alone are a barcode number; anything else is
// taken as the path of a picture (quotes and a file:// prefix, as file managers paste them,
// are removed).
class CameraPrompt {
public:
    struct Submission {
        enum class Kind { Nothing, Digits, Picture };
        Kind kind = Kind::Nothing;
        std::string text;
    };

    void type(const std::string& utf8);
    void erase();  // the last character
    void clear() { text_.clear(); }
    Submission submit() const;
    const std::string& text() const { return text_; }

    static constexpr size_t kMaxBytes = 1024;

private:
    std::string text_;
};

// The phone camera's stand-in. The host's camera pipeline plays live and the first barcode
// it reads that the game can take is sent; Enter sends the typed digits (or reads the typed
// picture), a dropped picture is read at once, Escape closes the camera. Without a camera
// the overlay says so and the typed and dropped ways still work. Over the duel lobby it asks
// for a friend's duel card instead: the digits are his duel code, the picture his card.
class CameraOverlay : public Overlay {
public:
    enum class Purpose { Scan, DuelCard };
    explicit CameraOverlay(DesktopHost& host, Purpose purpose = Purpose::Scan);

    bool handle(const SDL_Event& event, const ViewTransform& view) override;
    void draw(OverlayPainter& painter) override;
    void abandon() override;
    bool update(bool& redraw) override;

    // What the overlay says about the camera under its picture.
    std::string cameraLine() const;
    // The warning under the typed line, if any.
    const std::string& message() const { return message_; }

private:
    bool readPicture(const std::string& path);
    void sendDigits(const std::string& digits);
    void close();

    DesktopHost& host_;
    Purpose purpose_;
    CameraPrompt prompt_;
    std::string message_;
    std::unique_ptr<CameraStream> camera_;
    CameraStream::State shownState_ = CameraStream::State::Starting;
    CameraFrame frame_;
    uint64_t frameSeen_ = 0;
};

}  // namespace desktop
