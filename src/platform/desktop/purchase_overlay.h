#pragma once

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/overlay.h"

namespace desktop {

// The store's confirmation for one AP-potion pack: Enter / Y or the Buy button succeed,
// Escape / N or Cancel fail, as a store's own dialog would answer.
class PurchaseOverlay : public Overlay {
public:
    PurchaseOverlay(DesktopHost& host, int pack) : host_(host), pack_(pack) {}

    bool handle(const SDL_Event& event, const ViewTransform& view) override;
    void draw(OverlayPainter& painter) override;
    void abandon() override { host_.purchaseAnswered(pack_, false); }

    // "5 AP potions for 0.99": what pack 1-4 sells, for the question.
    static std::string offerText(int pack);

private:
    bool answer(bool confirmed);

    DesktopHost& host_;
    int pack_;
};

}  // namespace desktop
