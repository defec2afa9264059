// In a browser the page reads barcodes (from the camera, and from a picture the player
// picks or drops on the page) with the zxing reader it loads. A picture's reading comes in
// under a name of its own, and the game is told the picture was dropped on it, so the hub,
// the camera panel and the duel lobby take it as they take a dropped file on the desktop.
// A path typed into the camera's line names no file the page can reach.
#include <SDL.h>
#include <emscripten.h>

#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "platform/desktop/barcode_reader.h"

namespace desktop {
namespace {

// The readings of the last few pictures: the duel lobby reads a dropped card only at its
// next search, so a reading is not taken away when it is read.
constexpr size_t kPicturesKept = 8;

struct PagePictures {
    std::mutex mutex;
    std::deque<std::pair<std::string, BarcodeReading>> kept;
    unsigned given = 0;
};

PagePictures& pagePictures() {
    static PagePictures pictures;
    return pictures;
}

BarcodeReading notHere(const std::string& what) {
    BarcodeReading reading;
    reading.outcome = BarcodeReading::Outcome::BadPicture;
    reading.problem = "pick the picture with the page's button or drop it on the page";
    reading.error = what + ": " + reading.problem;
    return reading;
}

}  // namespace

BarcodeReading readBarcodeFile(const std::string& path) {
    PagePictures& pictures = pagePictures();
    std::lock_guard lock(pictures.mutex);
    for (const auto& [name, reading] : pictures.kept)
        if (name == path) return reading;
    return notHere(path);
}

BarcodeReading readBarcodeSurface(SDL_Surface*) {
    return notHere("the picture");
}

BarcodeReading readBarcodeGray(const uint8_t*, int, int, int) {
    return notHere("the frame");
}

}  // namespace desktop

extern "C" {

// What the page read in the picture `file` the player picked or dropped: the barcode's text
// and format (an empty text when none was found), or `readable` 0 when the file was no
// picture. The game then gets the picture as a dropped file.
EMSCRIPTEN_KEEPALIVE void gw_picture_read(const char* file, const char* text, const char* format,
                                          int readable) {
    using desktop::BarcodeReading;
    std::string name = file ? file : "";
    for (char& c : name)
        if (c == '/') c = '_';
    BarcodeReading reading;
    if (readable == 0) {
        reading.outcome = BarcodeReading::Outcome::BadPicture;
        reading.problem = "not a picture";
    } else if (text != nullptr && *text != '\0' && format != nullptr) {
        reading.outcome = BarcodeReading::Outcome::Read;
        reading.text = text;
        reading.format = format;
    }
    auto& pictures = desktop::pagePictures();
    std::string path;
    {
        std::lock_guard lock(pictures.mutex);
        path = "/page-pictures/" + std::to_string(++pictures.given) + "/" + name;
        if (!reading.problem.empty())
            reading.error = "cannot read the picture " + name + ": " + reading.problem;
        pictures.kept.emplace_back(path, std::move(reading));
        if (pictures.kept.size() > desktop::kPicturesKept) pictures.kept.pop_front();
    }
    SDL_Event dropped{};
    dropped.type = SDL_DROPFILE;
    dropped.drop.file = SDL_strdup(path.c_str());
    if (SDL_PushEvent(&dropped) != 1) SDL_free(dropped.drop.file);
}

}  // extern "C"
