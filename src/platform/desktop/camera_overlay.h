#pragma once

#include <string>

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

// The phone camera's stand-in. Enter sends the typed digits (or reads the typed picture),
// a dropped picture is read at once, Escape closes the camera. Over the duel lobby it asks
// for a friend's duel card instead: the digits are his duel code, the picture his card.
class CameraOverlay : public Overlay {
public:
    enum class Purpose { Scan, DuelCard };
    explicit CameraOverlay(DesktopHost& host, Purpose purpose = Purpose::Scan)
        : host_(host), purpose_(purpose) {}

    bool handle(const SDL_Event& event, const ViewTransform& view) override;
    void draw(OverlayPainter& painter) override;
    void abandon() override;

private:
    bool readPicture(const std::string& path);
    void sendDigits(const std::string& digits);
    void close();

    DesktopHost& host_;
    Purpose purpose_;
    CameraPrompt prompt_;
    std::string message_;
};

}  // namespace desktop
