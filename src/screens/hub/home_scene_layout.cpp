// The village as the hub builds it: keepers, buttons (hidden until the tutorial unlocks
// them), the action-point signs and the two walkers.

#include <cstdlib>

#include "screens/hub/home_scene.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"

namespace {

constexpr int kKeeperZ = 2;
constexpr int kButtonZ = 1;

}  // namespace

void HomeScene::layoutVillage() {
    for (int k = 0; k < kHubKeepers; ++k) {
        const HubKeeperPlace& place = HubKeeperAt(HubKeeper(k));
        keepers_[k] = ImageDraw(this, place.file, {0.5f, 0}, 255, place.position, kKeeperZ);
    }
    int count = 0;
    const HubButtonPlace* buttons = HubButtons(count);
    for (int i = 0; i < count; ++i) {
        const HubButtonPlace& b = buttons[i];
        if (b.id == kOptionsButton) continue;  // placed last, above the rest
        // The duel sign hangs on the pub's front, above it.
        const int z = b.id == kDuelButton ? kKeeperZ : kButtonZ;
        buttons_[b.id] = ImageDraw(this, b.file, {0.5f, 0}, 0, b.position, z);
    }
    for (int i = 0; i < kApSigns; ++i) {
        const ApSignPlace& s = ApSignAt(i);
        apSigns_[i] = ImageDraw(this, "apsign.png", {0.5f, 0}, 0, s.sign, s.z);
        apCosts_[i] = ImageFont::Create(this, s.cost, kFontList[kLangEnglish], {0.5f, 0.5f}, 0,
                                        s.label, 0.5f, s.z);
    }
    const HubButtonPlace* options = FindHubButton(kOptionsButton);
    buttons_[kOptionsButton] =
        ImageDraw(this, options->file, {0.5f, 0.5f}, 255, options->position, kButtonZ);
}
