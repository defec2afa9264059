// The village as the hub builds it: keepers, buttons (hidden until the tutorial unlocks
// them) and the action-point signs; and the keepers' frames, tick by tick.

#include "screens/hub/hub_buildings.h"

#include <cstdlib>

#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"

namespace {

// Keepers stand in front of the buttons, so their z must stay the higher of the two.
constexpr int kKeeperZ = 2;
constexpr int kButtonZ = 1;

}  // namespace

void HubBuildings::Place() {
    for (int k = 0; k < kHubKeepers; ++k) {
        const HubKeeperPlace& place = HubKeeperAt(HubKeeper(k));
        keepers_[k] = ImageDraw(hub_, place.file, {0.5f, 0}, 255, place.position, kKeeperZ);
    }
    int count = 0;
    const HubButtonPlace* buttons = HubButtons(count);
    for (int i = 0; i < count; ++i) {
        const HubButtonPlace& b = buttons[i];
        if (b.id == kOptionsButton) continue;  // placed last, above the rest
        // The duel sign hangs on the pub's front, above it.
        const int z = b.id == kDuelButton ? kKeeperZ : kButtonZ;
        // Opacity 0 keeps the button hidden until Reveal sets 255, which is also the value the
        // badge code tests before it hangs anything on a building.
        buttons_[b.id] = ImageDraw(hub_, b.file, {0.5f, 0}, 0, b.position, z);
    }
    for (int i = 0; i < kApSigns; ++i) {
        const ApSignPlace& s = ApSignAt(i);
        apSigns_[i] = ImageDraw(hub_, "apsign.png", {0.5f, 0}, 0, s.sign, s.z);
        apCosts_[i] = ImageFont::Create(hub_, s.cost, kFontList[kLangEnglish], {0.5f, 0.5f}, 0,
                                        s.label, 0.5f, s.z);
    }
    // The table has a row for this id, so the pointer is not null. Drawn at 255, this button needs
    // no Reveal.
    const HubButtonPlace* options = FindHubButton(kOptionsButton);
    buttons_[kOptionsButton] =
        ImageDraw(hub_, options->file, {0.5f, 0.5f}, 255, options->position, kButtonZ);
}

void HubBuildings::Reveal(int buttonId) {
    // Id 0, which ForgeButtonOfSlot gives for an unknown slot, is turned away here; the null check
    // covers ids without a sprite, such as kUseAPButton.
    if (buttonId > 0 && buttonId < kHubButtonIds && buttons_[buttonId] != nullptr)
        buttons_[buttonId]->setOpacity(255);
}

// signIndex is not range-checked: pass kScanSign, kDungeonSign or kCampaignSign, matching the
// button.
void HubBuildings::RevealWithCost(int buttonId, int signIndex) {
    Reveal(buttonId);
    if (apSigns_[signIndex] != nullptr) apSigns_[signIndex]->setOpacity(255);
    if (apCosts_[signIndex] != nullptr) apCosts_[signIndex]->setOpacity(255);
}

void HubBuildings::RemoveKeeper(HubKeeper k) {
    // The handle is cleared after removal, so a second call does nothing and the animation below
    // skips this keeper.
    if (keepers_[k] == nullptr) return;
    keepers_[k]->removeFromParent();
    keepers_[k] = nullptr;
}

// The new sprite starts at opacity 255, so rebuilding also reveals the button. Its cost sign is a
// separate node and keeps its own opacity.
void HubBuildings::RebuildScanButton(const char* file) {
    const HubButtonPlace* place = FindHubButton(kScanButton);
    if (buttons_[kScanButton] != nullptr) buttons_[kScanButton]->removeFromParent();
    buttons_[kScanButton] = ImageDraw(hub_, file, {0.5f, 0}, 255, place->position, 1);
}

void HubBuildings::AnimateKeepers(int frameCount) {
    // A frame lasts six counts: 13 / 6 = 2 picks index 2, wrapped at the number of frames.
    const int frame = (frameCount / 6) % ImageLoading::kKeeperFrames;
    const struct {
        HubKeeper keeper;
        ImageLoading::OutdoorKeeper frames;
    } kIndoor[] = {{kShopKeeper, ImageLoading::kKeeperShop},
                   {kPubKeeper, ImageLoading::kKeeperPub},
                   {kCollectionsKeeper, ImageLoading::kKeeperCollections}};
    for (const auto& k : kIndoor) {
        const engine::TexturePtr& tex = ImageLoading::get_instance()->npcOutTex[k.frames][frame];
        // A missing texture leaves the keeper on his previous frame.
        if (keepers_[k.keeper] != nullptr && tex) keepers_[k.keeper]->setTexture(tex);
    }
}

// The slot must be 1 to 3, because slot - 1 indexes both tables. Their order is weapon, armour,
// helmet, which is the slot order and not that of HubKeeper.
void HubBuildings::AnimateForgeKeeper(int slot, bool working, int frameCount) {
    const int frame = (frameCount / 6) % ImageLoading::kKeeperFrames;
    const ImageLoading::OutdoorKeeper idle[3] = {
        ImageLoading::kKeeperWeapon, ImageLoading::kKeeperArmor, ImageLoading::kKeeperHelmet};
    const ImageLoading::OutdoorKeeper work[3] = {ImageLoading::kKeeperWeaponWork,
                                                 ImageLoading::kKeeperArmorWork,
                                                 ImageLoading::kKeeperHelmetWork};
    engine::Sprite* keeper = keepers_[ForgeKeeperOfSlot(slot)];
    const engine::TexturePtr& tex =
        ImageLoading::get_instance()->npcOutTex[working ? work[slot - 1] : idle[slot - 1]][frame];
    if (keeper != nullptr && tex) keeper->setTexture(tex);
}

// Drops the handles without removing nodes, so it belongs after the hub has cleared its children;
// called earlier, it would leave sprites on screen that this class can no longer reach.
void HubBuildings::Forget() {
    buttons_.fill(nullptr);
    keepers_.fill(nullptr);
    apSigns_.fill(nullptr);
    apCosts_.fill(nullptr);
}

engine::Sprite* HubBuildings::Button(int id) const {
    if (id < 0 || id >= kHubButtonIds) return nullptr;
    return buttons_[id];
}
