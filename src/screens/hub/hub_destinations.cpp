/*
 * Maps the hub's building buttons to the screens they lead to, by searching a fixed table whose
 * rows stay valid for the whole run.
 */
#include "screens/hub/hub_destinations.h"

#include "screens/hub/hub_layout.h"

namespace {

const HubDestination kDestinations[] = {
    {kEquipmentButton, "PlayerHomeScene", Screen::House},
    {kCollectionsButton, "LibraryScene", Screen::Library},
    {kShopButton, "ShopScene", Screen::Shop},
    {kPubButton, "BarScene", Screen::Pub},
    {kDuelButton, "PVPScene", Screen::Duel},
    {kWeaponForgeButton, "WeaponForge", Screen::WeaponForge},
    {kArmourForgeButton, "ArmorForge", Screen::ArmourForge},
    {kHelmetForgeButton, "HelmetForge", Screen::HelmetForge},
};

}  // namespace

const HubDestination* FindHubDestination(int buttonId) {
    for (const HubDestination& d : kDestinations)
        if (d.buttonId == buttonId) return &d;
    // Scan, campaign, random dungeon and options have no row, so the caller must handle null.
    return nullptr;
}
