/*
 * Shows the live camera picture above a typed line and turns a barcode, typed digits or a
 * picture's path into a call on the host. update polls the stream for frames, state changes and
 * readings, handle takes keys, text and dropped files, and draw paints what they left in the
 * frame, the prompt and the message. Both update and handle return false once the overlay is done
 * and true while it stays open. The purpose given at construction chooses between the host's
 * product calls and its duel-card calls.
 */
#include "platform/desktop/camera_overlay.h"

#include <algorithm>
#include <cctype>

#include "platform/desktop/duel_card.h"
#include "platform/desktop/overlay_words.h"

namespace desktop {
namespace {

// The empty check matters because all_of holds for an empty range, which would make a blank line a
// number.
bool isDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string trimmed(std::string text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return text.substr(start);
}

std::string unquotedPath(std::string text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (text.rfind("file://", 0) == 0) text = text.substr(7);
    return text;
}

}  // namespace

void CameraPrompt::type(const std::string& utf8) {
    for (char c : utf8) {
        // Without the cast, the bytes of a multi-byte character would be negative where char is
        // signed, and would be dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || text_.size() >= kMaxBytes) continue;
        text_ += c;
    }
}

void CameraPrompt::erase() {
    // Step back over UTF-8 continuation bytes so a character goes whole.
    while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80)
        text_.pop_back();
    // What is left is the lead byte or a plain ASCII character: for the bytes C3 A9 the loop drops
    // A9 and this drops C3.
    if (!text_.empty()) text_.pop_back();
}

// The typed text is left in place, so a refused number or path can be corrected and sent again.
// Digits are tested after trimming: " 4006 " is a number, "4006.png" a picture.
CameraPrompt::Submission CameraPrompt::submit() const {
    std::string line = trimmed(text_);
    if (line.empty()) return {};
    if (isDigits(line)) return {Submission::Kind::Digits, line};
    return {Submission::Kind::Picture, unquotedPath(line)};
}

// Building the stream starts the camera and destroying it stops it, so the camera is open just as
// long as the overlay exists.
CameraOverlay::CameraOverlay(DesktopHost& host, Purpose purpose)
    : host_(host),
      purpose_(purpose),
      camera_(std::make_unique<CameraStream>(host.cameraPipeline())) {}

bool CameraOverlay::update(bool& redraw) {
    redraw = camera_->newFrame(frame_, frameSeen_);
    // A camera that fails sends no frame, so the change of state has to ask for the redraw that
    // shows the new camera line.
    if (const auto state = camera_->state(); state != shownState_) {
        shownState_ = state;
        redraw = true;
    }
    // Taking the reading empties the stream's single slot, so after a refused barcode the next one
    // can come through.
    if (auto reading = camera_->takeReading()) {
        const std::string& text = reading->text;
        // A scan takes only digits within the host's limit, so a Code 128 reading "AB-12" is
        // refused with a message and the camera stays open.
        const bool takes = purpose_ == Purpose::DuelCard
                               ? isDuelCardReading(reading->format, text)
                               : isDigits(text) && text.size() <= DesktopHost::kMaxScanDigits;
        if (takes) {
            sendDigits(text);
            return false;
        }
        // A shipping code with letters, or a product's barcode held up as a duel card: the
        // player may hold up another.
        const OverlayWords& words = overlayWords();
        message_ = words.readPrefix + text +
                   (purpose_ == Purpose::DuelCard ? words.notCard : words.notProduct);
        redraw = true;
    }
    return true;
}

std::string CameraOverlay::cameraLine() const {
    const OverlayWords& words = overlayWords();
    switch (camera_->state()) {
        case CameraStream::State::Starting:
            return words.starting;
        case CameraStream::State::Running:
            return words.holdUp;
        case CameraStream::State::Failed:
        case CameraStream::State::Ended:
            break;
    }
    // The camera's own account of the fault is in English: a player of another language
    // is told only that there is no camera.
    if (*words.noCamera != '\0') return words.noCamera;
    // The stream's texts begin in lower case: "no camera: ..." is shown as "No camera: ...". An
    // empty text has no first letter to change, hence the check.
    std::string line = camera_->problem();
    if (!line.empty()) line[0] = char(std::toupper(static_cast<unsigned char>(line[0])));
    return line;
}

// The result is turned round to suit handle: a picture that was read gives false and ends the
// overlay, a failed one leaves the host's error as the message and keeps it open.
bool CameraOverlay::readPicture(const std::string& path) {
    std::string error;
    const bool read = purpose_ == Purpose::DuelCard ? host_.duelCardPicture(path, error)
                                                    : host_.cameraPicture(path, error);
    if (read) return false;
    message_ = error;
    return true;
}

void CameraOverlay::sendDigits(const std::string& digits) {
    if (purpose_ == Purpose::DuelCard)
        host_.duelCardDigits(digits);
    else
        host_.cameraDigits(digits);
}

// Reached by Escape and abandon only; after digits are sent or a picture is read, the overlay ends
// without this call.
void CameraOverlay::close() {
    if (purpose_ == Purpose::DuelCard)
        host_.duelCameraClosed();
    else
        host_.cameraClosed();
}

void CameraOverlay::abandon() {
    close();
}

bool CameraOverlay::handle(const SDL_Event& event, const ViewTransform&) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            prompt_.type(event.text.text);
            return true;
        case SDL_DROPFILE: {
            // A std::string must not be built from a null pointer, so a drop without a name
            // becomes an empty path.
            std::string path = event.drop.file ? event.drop.file : "";
            return readPicture(path);
        }
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                    close();
                    return false;
                case SDLK_BACKSPACE:
                    prompt_.erase();
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: {
                    auto submission = prompt_.submit();
                    if (submission.kind == CameraPrompt::Submission::Kind::Nothing) return true;
                    if (submission.kind == CameraPrompt::Submission::Kind::Digits) {
                        // submit does not limit the length, so it is checked here, for both
                        // purposes. The line stays as typed under the warning.
                        if (submission.text.size() > DesktopHost::kMaxScanDigits) {
                            message_ = overlayWords().tooManyDigits;
                            return true;
                        }
                        sendDigits(submission.text);
                        return false;
                    }
                    return readPicture(submission.text);
                }
                default:
                    return true;
            }
        default:
            return true;
    }
}

namespace {

// Where the panel ends and its key line stands. A page in a browser keeps its own controls
// (the digits field, the picture and close buttons) in the strip under the panel, and a
// phone's short screen scales the design area down: there the panel ends higher, leaving
// that strip room below it.
struct PanelBottom {
    int height;  // from the panel's top at 12
    int keysY;
};
#ifdef __EMSCRIPTEN__
// The panel ends at 12 + 270 = 282 of the 320 design units, leaving 38 below it.
constexpr PanelBottom kPanelBottom{270, 266};
#else
// Here it ends at 12 + 296 = 308.
constexpr PanelBottom kPanelBottom{296, 282};
#endif

}  // namespace

void CameraOverlay::draw(OverlayPainter& p) {
    const SDL_Color white{240, 240, 240, 255}, grey{170, 170, 185, 255}, warn{255, 140, 120, 255};
    // Later calls paint over earlier ones, so the veil over the whole design area comes first,
    // then the panel, then its contents. The panel is centred, with 74 left free on each side of
    // its 420, which puts the middle for centred text at 284.
    p.fill(0, 0, 568, 320, {0, 0, 0, 170});
    p.fill(74, 12, 420, kPanelBottom.height, {28, 30, 44, 240});
    p.frame(74, 12, 420, kPanelBottom.height, {190, 190, 215, 255});
    const bool card = purpose_ == Purpose::DuelCard;
    const OverlayWords& words = overlayWords();
    p.text(card ? words.cardTitle : words.cameraTitle, 284, 18, 16, white, true);
    p.fill(184, 40, 200, 112, {0, 0, 0, 255});
    p.frame(184, 40, 200, 112, {120, 120, 150, 255});
    // The picture sits one unit inside the 200 x 112 box, so the box's frame stays visible around
    // it.
    if (!frame_.pixels.empty())
        p.greyPicture(frame_.pixels, frame_.width, frame_.height, 185, 41, 198, 110);
    else
        p.text(words.noPicture, 284, 90, 10, {90, 90, 110, 255}, true);
    std::string camera = cameraLine();
    // 69 characters and the three dots keep the line at its limit of 72.
    if (camera.size() > 72) camera = camera.substr(0, 69) + "...";
    const bool working = camera_->state() == CameraStream::State::Running ||
                         camera_->state() == CameraStream::State::Starting;
    p.text(camera, 284, 158, 10, working ? grey : warn, true);
    const char* const* how = scanHow(words, card);
    p.text(how[0], 284, 178, 11, grey, true);
    p.text(how[1], 284, 194, 11, grey, true);
    p.fill(94, 214, 380, 28, {10, 10, 16, 255});
    p.frame(94, 214, 380, 28, {120, 120, 150, 255});
    // The underscore serves as the cursor and is added before the cut, so it stays in view. A path
    // of 60 characters makes 61 with it, of which the last 45 are shown after the dots, 48 in all.
    std::string shown = prompt_.text() + "_";
    // Keep the end of a long path in view.
    if (shown.size() > 48) shown = "..." + shown.substr(shown.size() - 45);
    p.text(shown, 100, 220, 12, white);
    if (!message_.empty()) p.text(message_, 284, 250, 10, warn, true);
    p.text(card ? words.cardKeys : words.scanKeys, 284, kPanelBottom.keysY, 10, grey, true);
}

}  // namespace desktop
