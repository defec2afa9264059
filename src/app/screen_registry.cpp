/*
 * Connects each screen id to the code that builds it by walking a constant table and handing every
 * row to the navigation registry. A row may also name a loader, a plain function that forwards to
 * the shared ImageLoading object, so it fits a function pointer and does nothing until called.
 */
#include "app/screen_registry.h"

#include "screens/battle/battle_scene.h"
#include "screens/duel/pvp_scene.h"
#include "screens/forge/forge_scene.h"
#include "screens/house/player_home_scene.h"
#include "screens/hub/home_scene.h"
#include "screens/library/library_scene.h"
#include "screens/pub/bar_scene.h"
#include "screens/shop/shop_scene.h"
#include "screens/title/main_scene.h"
#include "ui/image_loading.h"
#include "ui/screen_navigation.h"

namespace {

// The texture sets a screen expects to find loaded when another screen leaves for it (the
// pub draws with the shop's set).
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

// Rows are filled by position, so the order of these fields must match the braces in kScreens.
struct ScreenEntry {
    Screen screen;
    ScreenFactory factory;
    ScreenTextureLoader loadTextures;
};

// A screen gets registered here only through a row in this table. nullptr means it brings no
// loader; the three forges share one.
const ScreenEntry kScreens[] = {
    {Screen::Title, MainScene::scene, nullptr},
    {Screen::Hub, HomeScene::scene, nullptr},
    {Screen::Battle, BattleScene::scene, nullptr},
    {Screen::Shop, ShopScene::scene, LoadShopTextures},
    {Screen::Pub, BarScene::scene, LoadShopTextures},
    {Screen::House, PlayerHomeScene::scene, LoadEquipmentTextures},
    {Screen::Library, LibraryScene::scene, LoadLibraryTextures},
    {Screen::Duel, PVPScene::scene, nullptr},
    {Screen::WeaponForge, WeaponForge::scene, LoadForgeTextures},
    {Screen::ArmourForge, ArmorForge::scene, LoadForgeTextures},
    {Screen::HelmetForge, HelmetForge::scene, LoadForgeTextures},
};

}  // namespace

void RegisterScreens() {
    for (const ScreenEntry& s : kScreens) RegisterScreen(s.screen, s.factory, s.loadTextures);
}
