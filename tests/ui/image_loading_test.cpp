/*
 * Checks which picture file ends up in which slot of the shared texture loader, and what is left
 * after a set is released. The fixture first writes small stand-alone picture files under the
 * names the loader asks for; the tests then load a set, compare the texture names slot by slot,
 * and release it. Slots count from zero while frame numbers in file names count from one. Textures
 * also live in the engine's cache, so several tests watch its size or compare handles to see that
 * nothing is loaded twice or kept too long.
 */
#include <string>
#include <vector>

#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

class ImageLoadingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::vector<std::string> names = {"timer.png",
                                          "timerfinished.png",
                                          "bowstring_1.png",
                                          "bowstring_2.png",
                                          "list_title.png",
                                          "list_title_selected.png",
                                          "button_rewardget.png",
                                          "button_rewardgetoff.png",
                                          "button_go1p1.png",
                                          "button_go1p2.png"};
        // Both ends are included, so "fairy" from 1 to 8 adds fairy1.png up to fairy8.png. The
        // tail replaces the plain ending, as in shop_tap1_pushed.png.
        auto frames = [&names](const std::string& stem, int first, int last,
                               const std::string& tail = ".png") {
            for (int f = first; f <= last; ++f) names.push_back(stem + std::to_string(f) + tail);
        };
        for (const char* stem :
             {"cat", "chicken", "mnpc_weapon", "mnpc_armor", "mnpc_helmet", "mnpc_weapon_work",
              "mnpc_armor_work", "mnpc_helmet_work", "mnpc_collections", "mnpc_pub", "mnpc_shop",
              "npc_weapon", "npc_armor", "npc_helmet", "npc_shop", "npc_collections", "npc_pub"})
            frames(stem, 1, 4);
        frames("fairy", 1, 8);
        for (const char* stem : {"shop_tap", "forge_tap", "home_tap", "library_tap"}) {
            frames(stem, 1, 5);
            frames(stem, 1, 5, "_pushed.png");
        }
        // Hair files are written for number 5 too, although that helmet shows no hair. An empty
        // hair slot in the figure test then proves the loader's rule and not just a missing file.
        for (int row : {1, 4, 5, 36})  // armour and helmet rows + 1
            for (const char* stem : {"armor", "helm", "hair"})
                frames(stem + std::to_string(row) + "_", 1, 4);
        for (int fx : {1, 3})
            for (const char* stem : {"bowfx", "magicfx", "firemagicfx", "icemagicfx"})
                frames(stem + std::to_string(fx) + "_", 1, 2);
        for (const char* stem : {"healfx_", "stunfx_", "firefx_", "poisonfx_"}) frames(stem, 1, 4);
        // Two numbers stand side by side in these names: button_speed01.png is speed 0, frame 1,
        // and button_speed22.png is speed 2, frame 2.
        for (int s = 0; s < 3; ++s) frames("button_speed" + std::to_string(s), 1, 2);
        for (const std::string& n : names) writePngHeader(n, 16, 16);
    }
    static ImageLoading& images() { return *ImageLoading::get_instance(); }
    // An empty slot gives an empty name, so a missing texture shows up as a failed comparison
    // instead of a crash.
    static std::string name(const engine::TexturePtr& t) { return t ? t->name() : std::string(); }
};

TEST_F(ImageLoadingTest, InterfaceSetLoadsTheTogglesAndShareButtons) {
    // The argument 1 fills the set and 0 releases it. The names below stand in slot order, and
    // there must be as many as the loader's constant says, because the loop indexes them with it.
    images().CommonInterfaceTexLoad(1);
    const char* files[] = {"toggle_bgm_on.png",      "toggle_bgm_off.png",
                           "toggle_soundfx_on.png",  "toggle_soundfx_off.png",
                           "button_facebook_in.png", "button_facebook_off.png"};
    for (int i = 0; i < ImageLoading::kCommonInterfaceTextures; ++i)
        EXPECT_EQ(name(images().commonInterfaceTex[i]), files[i]);

    images().CommonInterfaceTexLoad(0);
    for (const auto& t : images().commonInterfaceTex) EXPECT_EQ(t, nullptr);
}

TEST_F(ImageLoadingTest, LoadingTwiceKeepsOneTexturePerSlot) {
    images().NPCOutTexLoad();
    // The handle is kept so that the second load can be compared with it: the slot must hold the
    // same texture object, and the cache must not have grown.
    engine::TexturePtr first = images().npcOutTex[ImageLoading::kKeeperShop][3];
    size_t cached = engine::TextureCache::instance().size();
    images().NPCOutTexLoad();
    EXPECT_EQ(images().npcOutTex[ImageLoading::kKeeperShop][3], first);
    EXPECT_EQ(engine::TextureCache::instance().size(), cached);
    EXPECT_EQ(name(first), "mnpc_shop4.png");
    EXPECT_EQ(name(images().npcOutTex[ImageLoading::kKeeperHelmetWork][0]),
              "mnpc_helmet_work1.png");
    EXPECT_EQ(name(images().catTex[2]), "cat3.png");
    EXPECT_EQ(name(images().chickenTex[0]), "chicken1.png");
    EXPECT_EQ(name(images().fairyTex[7]), "fairy8.png");
    EXPECT_EQ(name(images().timerTex), "timer.png");
    EXPECT_EQ(name(images().timerFinishedTex), "timerfinished.png");
}

TEST_F(ImageLoadingTest, AnEmptySlotIsFilledWithoutReloadingTheOthers) {
    images().ShopTexLoad(1);
    engine::TexturePtr kept = images().shopTabTex[0][0];
    // Empties one slot behind the loader's back. A load has to look at each slot on its own;
    // judging the set by its first slot would leave this one empty.
    images().shopTabTex[2][1].reset();
    images().ShopTexLoad(1);
    EXPECT_EQ(images().shopTabTex[0][0], kept);
    EXPECT_EQ(name(images().shopTabTex[2][1]), "shop_tap3_pushed.png");
}

TEST_F(ImageLoadingTest, ReleasingEmptiesTheSetAndForgetsUnshownPictures) {
    images().NPCOutTexLoad();
    ASSERT_TRUE(engine::TextureCache::instance().size() > 0);
    // The sprite must take its texture before the set is released. It then holds a reference of
    // its own, which is what keeps this one picture in the cache when the others are forgotten.
    auto shown = engine::Sprite::createWithTexture(images().catTex[0]);
    images().NPCOutTexDelete();
    EXPECT_EQ(images().catTex[0], nullptr);
    EXPECT_EQ(images().timerTex, nullptr);
    EXPECT_EQ(images().npcOutTex[ImageLoading::kKeeperPub][1], nullptr);
    // Only the picture a sprite still shows stays in the cache.
    EXPECT_EQ(engine::TextureCache::instance().size(), 1u);
}

TEST_F(ImageLoadingTest, ReleasingASetNeverLoadedDoesNothing) {
    images().ForgeTexLoad(1);
    // This call and the release of the indoor keepers below both act on sets that this test has
    // not filled. Neither may disturb the tabs and list titles already loaded.
    images().LibraryTexLoad(0);
    images().InvenTexLoad(2);
    images().NPCInTexDelete();
    EXPECT_EQ(name(images().forgeTabTex[4][1]), "forge_tap5_pushed.png");
    EXPECT_EQ(name(images().listTitleTex[1]), "list_title_selected.png");
}

TEST_F(ImageLoadingTest, TabSetsLoadEveryTabAndItsPushedLook) {
    images().ForgeTexLoad(1);
    images().LibraryTexLoad(1);
    images().InvenTexLoad(1);
    images().ShopTexLoad(1);
    EXPECT_EQ(name(images().forgeTabTex[0][0]), "forge_tap1.png");
    EXPECT_EQ(name(images().listTitleTex[0]), "list_title.png");
    EXPECT_EQ(name(images().homeTabTex[4][1]), "home_tap5_pushed.png");
    EXPECT_EQ(name(images().shopTabTex[3][0]), "shop_tap4.png");
    // The library set is one flat row: each tab is followed by its pushed look, then come the two
    // reward buttons. The other tab sets use a second index instead, 0 for plain and 1 for pushed.
    const char* library[] = {"library_tap1.png",     "library_tap1_pushed.png",
                             "library_tap2.png",     "library_tap2_pushed.png",
                             "button_rewardget.png", "button_rewardgetoff.png"};
    for (int i = 0; i < ImageLoading::kLibraryTextures; ++i)
        EXPECT_EQ(name(images().libraryTex[i]), library[i]);

    images().ForgeTexLoad(0);
    images().InvenTexLoad(0);
    EXPECT_EQ(images().forgeTabTex[0][0], nullptr);
    EXPECT_EQ(images().listTitleTex[0], nullptr);
    EXPECT_EQ(images().homeTabTex[4][1], nullptr);
    EXPECT_NE(images().shopTabTex[3][0], nullptr);  // the other sets stay
}

TEST_F(ImageLoadingTest, IndoorKeepersLoadByKindAndAreReleasedTogether) {
    // Kinds count from one and slots from zero, so kind 4 fills slot 3 and kind 6 fills slot 5.
    // Kinds 0 and 7 lie just outside the range and must load nothing.
    images().NPCInTexLoad(4);
    images().NPCInTexLoad(6);
    images().NPCInTexLoad(0);
    images().NPCInTexLoad(7);
    for (int k = 0; k < ImageLoading::kIndoorKeepers; ++k) {
        SCOPED_TRACE(k);
        bool loaded = k == 3 || k == 5;
        EXPECT_EQ(images().npcInTex[k][0] != nullptr, loaded);
    }
    EXPECT_EQ(name(images().npcInTex[3][3]), "npc_shop4.png");
    EXPECT_EQ(name(images().npcInTex[5][0]), "npc_pub1.png");
    // Takes no kind: one call empties the slots of both keepers.
    images().NPCInTexDelete();
    EXPECT_EQ(images().npcInTex[3][3], nullptr);
    EXPECT_EQ(images().npcInTex[5][0], nullptr);
}

TEST_F(ImageLoadingTest, HairRowsFollowTheHelmetTable) {
    const int hair[] = {0,  1,  2,  3,  34, 35, 48, 49,  57,  58,  74,
                        75, 76, 82, 86, 91, 98, 99, 100, 119, 120, 121};
    const int bald[] = {4, 33, 36, 47, 50, 56, 59, 73, 77, 81, 92, 97, 101, 118, 122, 127, -1, 128};
    for (int row : hair) EXPECT_TRUE(ImageLoading::aItem_isHair(row)) << row;
    for (int row : bald) EXPECT_FALSE(ImageLoading::aItem_isHair(row)) << row;
}

// The call takes the load switch, the armour number, the helmet number and the actor. The numbers
// are table rows plus one and go straight into the file names, so armour 5 in frame slot 3 is
// armor5_4.png.
TEST_F(ImageLoadingTest, FiguresLoadHairOnlyForHairHelmets) {
    images().CharTexLoad(1, 5, 36, 0);  // helmet row 35 has hair
    images().CharTexLoad(1, 1, 5, 1);   // helmet row 4 has none
    EXPECT_EQ(name(images().charArmorTex[0][3]), "armor5_4.png");
    EXPECT_EQ(name(images().charHelmTex[0][0]), "helm36_1.png");
    EXPECT_EQ(name(images().charHairTex[0][2]), "hair36_3.png");
    EXPECT_EQ(name(images().charBowstringTex[0][1]), "bowstring_2.png");
    EXPECT_EQ(name(images().charHelmTex[1][1]), "helm5_2.png");
    for (const auto& t : images().charHairTex[1]) EXPECT_EQ(t, nullptr);

    images().CharTexLoad(0, 0, 0, 0);
    EXPECT_EQ(images().charArmorTex[0][0], nullptr);
    EXPECT_EQ(images().charHairTex[0][0], nullptr);
    EXPECT_NE(images().charArmorTex[1][0], nullptr);  // the other actor keeps its figure
    // Nothing is checked afterwards; the call only has to return without harm for an actor index
    // past the two in use.
    images().CharTexLoad(1, 1, 1, 2);                 // no such actor
}

TEST_F(ImageLoadingTest, BattlePicturesOfAnActorAndTheSharedOnes) {
    // Here the effect is passed as a row, not as a file number: row 2 loads the files numbered 3.
    // The last argument is the actor, so the other actor's slots stay empty.
    images().PlayerEffectTexLoad(1, 2, 0);
    EXPECT_EQ(name(images().playerBowFxTex[0][0]), "bowfx3_1.png");
    EXPECT_EQ(name(images().playerMagicFxTex[0][1]), "magicfx3_2.png");
    EXPECT_EQ(name(images().playerFireMagicFxTex[0][0]), "firemagicfx3_1.png");
    EXPECT_EQ(name(images().playerIceMagicFxTex[0][1]), "icemagicfx3_2.png");
    EXPECT_EQ(name(images().speedButtonTex[0][0]), "button_speed01.png");
    EXPECT_EQ(name(images().speedButtonTex[2][1]), "button_speed22.png");
    EXPECT_EQ(name(images().goButtonTex[1]), "button_go1p2.png");
    EXPECT_EQ(name(images().statusFxTex[ImageLoading::kPoisonFx][3]), "poisonfx_4.png");
    EXPECT_EQ(name(images().statusFxTex[ImageLoading::kHealFx][0]), "healfx_1.png");
    EXPECT_EQ(images().playerBowFxTex[1][0], nullptr);

    // Releasing an actor's effects empties the shared status pictures as well as the actor's own.
    images().PlayerEffectTexLoad(0, 2, 0);
    EXPECT_EQ(images().playerBowFxTex[0][0], nullptr);
    EXPECT_EQ(images().statusFxTex[ImageLoading::kStunFx][0], nullptr);
}

TEST_F(ImageLoadingTest, AMissingPictureLeavesItsSlotEmpty) {
    images().CharTexLoad(1, 99, 99, 0);
    EXPECT_EQ(images().charArmorTex[0][0], nullptr);
    // The bowstring's file name carries no row number, so it loads even when the armour and helmet
    // have no files.
    EXPECT_NE(images().charBowstringTex[0][0], nullptr);
}

}  // namespace
}  // namespace shelltest
