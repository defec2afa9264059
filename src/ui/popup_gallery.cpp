/*
 * Steps through a fixed list of interface pieces on a tick counter. Open asks the shared
 * CommonInterface for one piece, captions it and restarts the counter; when the counter runs out,
 * Tick closes what is open and opens the next entry, wrapping at the end.
 */
#include "ui/popup_gallery.h"

#include "platform/engine/events.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/popup_catalogue.h"

namespace {

constexpr int kTutorialPictures = 17;
// The caption has to stay readable while a popup covers the scene.
constexpr int kCaptionZ = 100;  // above every popup and its dimmer

enum class Piece { YesNo, Fairy, Tutorial, Options };

struct Showing {
    Piece piece;
    int number;  // the yes/no kind or the tutorial picture; unused otherwise
};

// Built on first use and kept for the whole run, so references into it stay valid. It holds 19
// yes/no kinds, the fairy, 17 tutorial pictures and the options: 38 entries.
const std::vector<Showing>& Showings() {
    static const std::vector<Showing> showings = [] {
        std::vector<Showing> out;
        int count = 0;
        const PopupKindInfo* kinds = PopupKinds(count);
        for (int i = 0; i < count; ++i) out.push_back({Piece::YesNo, kinds[i].kind});
        out.push_back({Piece::Fairy, 1});
        for (int k = 0; k < kTutorialPictures; ++k) out.push_back({Piece::Tutorial, k});
        out.push_back({Piece::Options, 0});
        return out;
    }();
    return showings;
}

// Tutorial pictures count from 0 in the code and from 1 in the names, so picture 2 reads "tutorial
// 3".
std::string NameOf(const Showing& s) {
    switch (s.piece) {
        case Piece::YesNo:
            return "yes/no " + std::to_string(s.number);
        case Piece::Fairy:
            return "fairy";
        case Piece::Tutorial:
            return "tutorial " + std::to_string(s.number + 1);
        case Piece::Options:
            return "options";
    }
    return "";
}

}  // namespace

std::unique_ptr<engine::Scene> PopupGallery::scene() {
    return engine::Scene::withLayer(std::make_unique<PopupGallery>());
}

std::vector<std::string> PopupGallery::ShowingNames() {
    std::vector<std::string> names;
    for (const Showing& s : Showings()) names.push_back(NameOf(s));
    return names;
}

PopupGallery::PopupGallery() {
    engine::log("PopupGallery");
    ImageDraw(this, "main_background.png", {0.5f, 0.5f}, 255, DeviceWH::WH() * 0.5f, 0);
    CommonInterface::get_instance()->CreateInfoBar(this);
    caption_ = ImageFont::Create(this, "", kFontList[kLangEnglish], {0.5f, 0}, 255, {284, 4}, 0.45f,
                                 kCaptionZ);
    schedule("popup gallery", [this](float) { Tick(); });
    // Comes after the caption is made, so the first showing gets its text too.
    Open(0);
}

PopupGallery::~PopupGallery() {
    engine::log("~PopupGallery");
}

// Does not close the previous piece, so Close must run first; `showing` must be a valid index.
void PopupGallery::Open(size_t showing) {
    const Showing& s = Showings()[showing];
    CommonInterface* ui = CommonInterface::get_instance();
    switch (s.piece) {
        case Piece::YesNo:
            ui->CreatePopupYN(s.number);
            break;
        case Piece::Fairy:
            ui->CreateFairyPopupYN(s.number);
            break;
        case Piece::Tutorial:
            ui->CreateTutorialPopup(s.number);
            break;
        case Piece::Options:
            ui->CreateOptions();
            break;
    }
    if (caption_ != nullptr)
        caption_->setText(std::to_string(showing + 1) + "/" + std::to_string(Showings().size()) +
                          "  " + NameOf(s));
    showing_ = showing;
    ticks_ = 0;
}

// Kind 0 closes the two popups. The options open and close through the same call, so the test
// before it keeps a closed panel from being opened.
void PopupGallery::Close() {
    CommonInterface* ui = CommonInterface::get_instance();
    if (ui->IsPopupYNOpen()) ui->CreatePopupYN(0);
    if (ui->IsFairyPopupOpen()) ui->CreateFairyPopupYN(0);
    if (ui->IsTutorialOpen()) ui->DeleteTutorialPopup();
    if (ui->IsOptionsOpen()) ui->CreateOptions();
}

void PopupGallery::Tick() {
    if (++ticks_ < kShowTicks) return;
    Close();
    size_t next = showing_ + 1;
    // After entry 37 the index returns to 0 and one full round is counted.
    if (next == Showings().size()) {
        next = 0;
        ++rounds_;
    }
    Open(next);
}
