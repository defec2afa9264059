/*
 * Holds the fixed positions of the village's pieces and translates a forge slot to its button,
 * keeper, badge and popup state. Buttons are searched by id, while keepers and signs are indexed
 * directly by their enums. The lookups return pointers or references into constant tables, which
 * stay valid and must not be freed.
 */
#include "screens/hub/hub_layout.h"

#include <iterator>

namespace {

// The offsets -220, -110, 4, 110 and 216 put the columns at x 64, 174, 288, 394 and 500.
constexpr float kCentre = 284;  // W / 2
constexpr float kWidth = 568;

// Row order matters for touches: the duel sign shares its column with the pub and stands before
// it, so it is tested first where they overlap.
constexpr HubButtonPlace kButtons[] = {
    {kScanButton, "button_novice.png", {kCentre + 216, kUpperRow}},
    {kCampaignButton, "button_campaign.png", {kCentre + 4, kUpperRow}},
    {kRandomDungeonButton, "button_random.png", {kCentre + 110, kUpperRow}},
    {kCollectionsButton, "button_collections.png", {kCentre - 110, kLowerRow}},
    {kShopButton, "button_shop.png", {kCentre - 220, kUpperRow}},
    {kEquipmentButton, "button_home.png", {kCentre - 220, kLowerRow}},
    {kHelmetForgeButton, "button_helmet.png", {kCentre + 216, kLowerRow}},
    {kArmourForgeButton, "button_armor.png", {kCentre + 110, kLowerRow}},
    {kWeaponForgeButton, "button_weapon.png", {kCentre + 4, kLowerRow}},
    {kOptionsButton, "button_options.png", {kWidth - 50, 13}},
    {kDuelButton, "button_pvp.png", {kCentre - 110, 214}},
    {kPubButton, "button_bar.png", {kCentre - 110, kUpperRow}},
};

// Rows must follow the HubKeeper order, as HubKeeperAt uses the enum value as index.
constexpr HubKeeperPlace kKeepers[kHubKeepers] = {
    {kHelmetKeeper, "mnpc_helmet1.png", {kCentre + 216, kLowerRow}},
    {kArmourKeeper, "mnpc_armor1.png", {kCentre + 110, kLowerRow}},
    {kWeaponKeeper, "mnpc_weapon1.png", {kCentre + 4, kLowerRow}},
    {kShopKeeper, "mnpc_shop1.png", {kCentre - 220, kUpperRow}},
    {kPubKeeper, "mnpc_pub1.png", {kCentre - 110, kUpperRow}},
    {kCollectionsKeeper, "mnpc_collections1.png", {kCentre - 110, kLowerRow}},
};

// Above the walkers (z 2) and the fairy (z 3), which passed over the costs.
constexpr ApSignPlace kSigns[kApSigns] = {
    {kScanButton, "FREE", {kCentre + 216, kUpperRow}, {kCentre + 216, 176}, 4},
    {kRandomDungeonButton, "-5", {kCentre + 110, kUpperRow}, {kCentre + 110, 176}, 4},
    {kCampaignButton, "-30", {kCentre + 4, kUpperRow}, {kCentre + 4, 176}, 4},
};

}  // namespace

const HubButtonPlace* HubButtons(int& count) {
    count = int(std::size(kButtons));
    return kButtons;
}

const HubButtonPlace* FindHubButton(int id) {
    for (const HubButtonPlace& b : kButtons)
        if (b.id == id) return &b;
    // An id without a row, such as kUseAPButton, ends here.
    return nullptr;
}

const HubKeeperPlace& HubKeeperAt(HubKeeper k) {
    return kKeepers[k];
}

const ApSignPlace& ApSignAt(int i) {
    // Unchecked index: i must be below kApSigns, and the rows must keep the order of the sign
    // enum.
    return kSigns[i];
}

int ForgeButtonOfSlot(int slot) {
    switch (slot) {
        case 1:
            return kWeaponForgeButton;
        case 2:
            return kArmourForgeButton;
        case 3:
            return kHelmetForgeButton;
        default:
            return 0;
    }
}

int ForgeSlotOfButton(int buttonId) {
    switch (buttonId) {
        case kWeaponForgeButton:
            return 1;
        case kArmourForgeButton:
            return 2;
        case kHelmetForgeButton:
            return 3;
        default:
            return 0;
    }
}

HubKeeper ForgeKeeperOfSlot(int slot) {
    // There is no error value here: a slot other than 1 or 2 counts as the helmet forge, and the
    // badge lookup does the same.
    return slot == 1 ? kWeaponKeeper : slot == 2 ? kArmourKeeper : kHelmetKeeper;
}

HubBadge ForgeBadgeOfSlot(int slot) {
    return slot == 1 ? kWeaponForgeBadge : slot == 2 ? kArmourForgeBadge : kHelmetForgeBadge;
}

// Must stay the exact inverse of ForgeSlotOfPopupState; slot 2 gives 27, and 27 must give 2 again
// when the popup is answered.
int ForgePopupStateOfSlot(int slot) {
    switch (slot) {
        case 1:
            return 5;
        case 2:
            return 27;
        case 3:
            return 28;
        default:
            return 0;
    }
}

int ForgeSlotOfPopupState(int state) {
    switch (state) {
        case 5:
            return 1;
        case 27:
            return 2;
        case 28:
            return 3;
        default:
            return 0;
    }
}
