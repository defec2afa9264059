#include "platform/desktop/camera_overlay.h"

#include <algorithm>

namespace desktop {
namespace {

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
        if (static_cast<unsigned char>(c) < 0x20 || text_.size() >= kMaxBytes) continue;
        text_ += c;
    }
}

void CameraPrompt::erase() {
    // Step back over UTF-8 continuation bytes so a character goes whole.
    while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80)
        text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

CameraPrompt::Submission CameraPrompt::submit() const {
    std::string line = trimmed(text_);
    if (line.empty()) return {};
    if (isDigits(line)) return {Submission::Kind::Digits, line};
    return {Submission::Kind::Picture, unquotedPath(line)};
}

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
                        if (submission.text.size() > DesktopHost::kMaxScanDigits) {
                            message_ = "At most 18 digits.";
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

void CameraOverlay::draw(OverlayPainter& p) {
    const SDL_Color white{240, 240, 240, 255}, grey{170, 170, 185, 255}, warn{255, 140, 120, 255};
    p.fill(0, 0, 568, 320, {0, 0, 0, 170});
    p.fill(74, 62, 420, 196, {28, 30, 44, 240});
    p.frame(74, 62, 420, 196, {190, 190, 215, 255});
    const bool card = purpose_ == Purpose::DuelCard;
    p.text(card ? "A friend's duel card" : "Camera", 284, 74, 18, white, true);
    p.text(card ? "Drop the picture of the card here (or type its path),"
                : "Type the barcode's digits and press Enter,",
           284, 106, 11, grey, true);
    p.text(card ? "or type the duel code under its barcode and press Enter."
                : "or drop a picture of a barcode here (or type its path).",
           284, 122, 11, grey, true);
    p.fill(94, 150, 380, 28, {10, 10, 16, 255});
    p.frame(94, 150, 380, 28, {120, 120, 150, 255});
    std::string shown = prompt_.text() + "_";
    // Keep the end of a long path in view.
    if (shown.size() > 48) shown = "..." + shown.substr(shown.size() - 45);
    p.text(shown, 100, 156, 12, white);
    if (!message_.empty()) p.text(message_, 284, 190, 10, warn, true);
    p.text(card ? "Enter: send    Esc: search the local leaderboard instead"
                : "Enter: send    Esc: close the camera",
           284, 228, 10, grey, true);
}

}  // namespace desktop
