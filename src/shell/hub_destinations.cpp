#include "shell/hub_destinations.h"

#include "economy/scene/bar_scene.h"
#include "economy/scene/shop_scene.h"
#include "shell/hub_layout.h"
#include "ui/image_loading.h"

namespace {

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
    {kEquipmentButton, "PlayerHomeScene", nullptr, LoadEquipmentTextures},
    {kCollectionsButton, "LibraryScene", nullptr, LoadLibraryTextures},
    {kShopButton, "ShopScene", ShopScene::scene, LoadShopTextures},
    {kPubButton, "BarScene", BarScene::scene, LoadShopTextures},
    {kDuelButton, "PVPScene", nullptr, nullptr},
    {kWeaponForgeButton, "WeaponForge", nullptr, LoadForgeTextures},
    {kArmourForgeButton, "ArmorForge", nullptr, LoadForgeTextures},
    {kHelmetForgeButton, "HelmetForge", nullptr, LoadForgeTextures},
};

}  // namespace

const HubDestination* FindHubDestination(int buttonId) {
    for (const HubDestination& d : kDestinations)
        if (d.buttonId == buttonId) return &d;
    return nullptr;
}

const HubDestination& ShopDestination() {
    return *FindHubDestination(kShopButton);
}
