/*
 * Asks the player to confirm one pack and passes the answer to the host. Confirming or refusing,
 * by key press or by left-button release, ends in one helper that reports the pack and returns
 * false; other events return true and leave the question open. Drawing and hit testing share the
 * same button rectangles, so a moved button stays clickable where it is shown.
 */
#include "platform/desktop/purchase_overlay.h"

#include <array>

#include "platform/desktop/overlay_words.h"

namespace desktop {
namespace {

struct PackOffer {
    int potions;
    const char* price;
};
constexpr std::array<PackOffer, 4> kOffers{
    {{5, "0.99"}, {50, "4.99"}, {150, "9.99"}, {500, "19.99"}}};

// Buttons in view coordinates.
struct Button {
    float x, y, w, h;
    bool contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};
// The panel spans x 124 to 444, so each button sits 50 from its side; the gap from 274 to 294
// keeps the inclusive edges from overlapping.
constexpr Button kBuy{174, 186, 100, 30};
constexpr Button kCancel{294, 186, 100, 30};

}  // namespace

std::string PurchaseOverlay::offerText(int pack) {
    // Packs count from 1: pack 2 reads kOffers[1] and gives "50 AP potions for 4.99", while 5
    // gives just "pack 5" instead of indexing past the table.
    if (pack < 1 || pack > int(kOffers.size())) return "pack " + std::to_string(pack);
    const PackOffer& offer = kOffers[size_t(pack - 1)];
    return std::to_string(offer.potions) + " AP potions for " + offer.price;
}

bool PurchaseOverlay::answer(bool confirmed) {
    host_.purchaseAnswered(pack_, confirmed);
    return false;
}

bool PurchaseOverlay::handle(const SDL_Event& event, const ViewTransform& view) {
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_y:
                return answer(true);
            case SDLK_ESCAPE:
            case SDLK_n:
                return answer(false);
            default:
                return true;
        }
    }
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // The buttons are laid out in view units, so the pointer is converted before it is
        // compared with them.
        engine::Vec2 at = view.pixelsToView(float(event.button.x), float(event.button.y));
        if (kBuy.contains(at.x, at.y)) return answer(true);
        if (kCancel.contains(at.x, at.y)) return answer(false);
    }
    return true;
}

void PurchaseOverlay::draw(OverlayPainter& p) {
    const SDL_Color white{240, 240, 240, 255}, grey{170, 170, 185, 255};
    p.fill(0, 0, 568, 320, {0, 0, 0, 170});
    p.fill(124, 92, 320, 140, {28, 30, 44, 240});
    p.frame(124, 92, 320, 140, {190, 190, 215, 255});
    const OverlayWords& words = overlayWords();
    p.text(words.storeTitle, 284, 104, 16, white, true);
    const bool sold = pack_ >= 1 && pack_ <= int(kOffers.size());
    p.text(sold ? storeQuestion(words, kOffers[size_t(pack_ - 1)].potions,
                                kOffers[size_t(pack_ - 1)].price)
                : "Buy " + offerText(pack_) + "?",
           284, 140, 12, white, true);
    p.text(words.storeNote, 284, 160, 9, grey, true);
    p.fill(kBuy.x, kBuy.y, kBuy.w, kBuy.h, {60, 130, 70, 255});
    p.text(words.buy, kBuy.x + kBuy.w / 2, kBuy.y + 8, 10, white, true);
    p.fill(kCancel.x, kCancel.y, kCancel.w, kCancel.h, {120, 60, 60, 255});
    p.text(words.cancel, kCancel.x + kCancel.w / 2, kCancel.y + 8, 10, white, true);
}

}  // namespace desktop
