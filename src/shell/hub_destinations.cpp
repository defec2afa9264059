/*
 * Maps a hub button to the scene it opens and the texture loader to run before leaving. The hub
 * looks up a row by button id, and the shop has its own shortcut for shortage prompts.
 */
#include "shell/hub_destinations.h"

#include "economy/scene/bar_scene.h"
#include "economy/scene/forge_scene.h"
#include "economy/scene/player_home_scene.h"
#include "economy/scene/shop_scene.h"
#include "shell/hub_layout.h"
#include "ui/image_loading.h"

namespace {

// The loaders are plain functions without arguments so that the table can hold them as pointers;
// the shop and the pub share one.
void LoadEquipmentTextures() {
    ImageLoading::get_instance()->InvenTexLoad(1);
}
void LoadLibraryTextures() {
    ImageLoading::get_instance()->LibraryTexLoad(1);
}
void LoadShopTextures() {
    ImageLoading::get_instance()->ShopTexLoad(1);
}
void LoadForgeTextures() {
    ImageLoading::get_instance()->ForgeTexLoad(1);
}

// Each later scene joins by naming its scene() here.
const HubDestination kDestinations[] = {
    {kEquipmentButton, "PlayerHomeScene", PlayerHomeScene::scene, LoadEquipmentTextures},
    {kCollectionsButton, "LibraryScene", nullptr, LoadLibraryTextures},
    {kShopButton, "ShopScene", ShopScene::scene, LoadShopTextures},
    {kPubButton, "BarScene", BarScene::scene, LoadShopTextures},
    {kDuelButton, "PVPScene", nullptr, nullptr},
    {kWeaponForgeButton, "WeaponForge", WeaponForge::scene, LoadForgeTextures},
    {kArmourForgeButton, "ArmorForge", ArmorForge::scene, LoadForgeTextures},
    {kHelmetForgeButton, "HelmetForge", HelmetForge::scene, LoadForgeTextures},
};

}  // namespace

// A row can be found and still have a null scene, as for collections and the duel, so callers must
// check both the result and its scene.
const HubDestination* FindHubDestination(int buttonId) {
    for (const HubDestination& d : kDestinations)
        if (d.buttonId == buttonId) return &d;
    return nullptr;
}

const HubDestination& ShopDestination() {
    // Dereferenced without a check, so the shop's row must stay in the table.
    return *FindHubDestination(kShopButton);
}
