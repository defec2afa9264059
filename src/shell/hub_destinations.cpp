#include "shell/hub_destinations.h"

#include "encounters/scene/library_scene.h"
#include "encounters/scene/pvp_scene.h"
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
    {kCollectionsButton, "LibraryScene", LibraryScene::scene, LoadLibraryTextures},
    {kShopButton, "ShopScene", nullptr, LoadShopTextures},
    {kPubButton, "BarScene", nullptr, LoadShopTextures},
    {kDuelButton, "PVPScene", PVPScene::scene, nullptr},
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
