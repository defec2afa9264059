#pragma once

#include <string>

#include "platform/engine/singleton.h"
#include "platform/engine/texture.h"

// The registry of animation-frame textures. Animated sprites change pictures by swapping
// textures, so each scene's frames are loaded into fixed slots before it needs them and
// released when it is left; only the current scene's frames take memory.
//
// Every loader fills only the slots that are still empty, so calling it twice is harmless.
// A loader whose first argument is not 1 releases its set instead. A picture that does not
// exist leaves its slot empty. Frames are indexed from 0 here; their file numbers start at 1.
class ImageLoading : public engine::Singleton<ImageLoading> {
public:
    // Helmet rows (0-based rows of i_HeadInfo) that come with hair pictures.
    static bool aItem_isHair(int row);

    // --- the interface: option toggles and the share buttons -------------------------------
    enum CommonInterfaceTexture {
        kBgmOn,
        kBgmOff,
        kSoundFxOn,
        kSoundFxOff,
        kFacebookIn,
        kFacebookOff,
        kCommonInterfaceTextures
    };
    void CommonInterfaceTexLoad(int a);
    engine::TexturePtr commonInterfaceTex[kCommonInterfaceTextures];

    // --- the hub outdoors: keepers, animals, forge timers, fairies --------------------------
    enum OutdoorKeeper {
        kKeeperWeapon,
        kKeeperArmor,
        kKeeperHelmet,
        kKeeperWeaponWork,
        kKeeperArmorWork,
        kKeeperHelmetWork,
        kKeeperCollections,
        kKeeperPub,
        kKeeperShop,
        kOutdoorKeepers
    };
    static constexpr int kKeeperFrames = 4;
    static constexpr int kFairyFrames = 8;
    void NPCOutTexLoad();
    void NPCOutTexDelete();
    engine::TexturePtr catTex[kKeeperFrames];
    engine::TexturePtr chickenTex[kKeeperFrames];
    engine::TexturePtr npcOutTex[kOutdoorKeepers][kKeeperFrames];
    engine::TexturePtr timerTex;
    engine::TexturePtr timerFinishedTex;
    engine::TexturePtr fairyTex[kFairyFrames];

    // --- indoor keepers: k 1 weapon, 2 armour, 3 helmet smith, 4 shop, 5 collections, 6 pub --
    static constexpr int kIndoorKeepers = 6;
    void NPCInTexLoad(int k);  // any other k loads nothing
    void NPCInTexDelete();     // all six
    engine::TexturePtr npcInTex[kIndoorKeepers][kKeeperFrames];

    // --- tab pictures of the indoor scenes, each with its pushed look ([tab][0 plain, 1 pushed])
    static constexpr int kShopTabs = 4;
    static constexpr int kForgeTabs = 5;
    static constexpr int kHomeTabs = 5;
    void ShopTexLoad(int a);
    engine::TexturePtr shopTabTex[kShopTabs][2];
    void ForgeTexLoad(int a);
    engine::TexturePtr forgeTabTex[kForgeTabs][2];
    engine::TexturePtr listTitleTex[2];  // plain, selected
    enum LibraryTexture {
        kLibraryTab1,
        kLibraryTab1Pushed,
        kLibraryTab2,
        kLibraryTab2Pushed,
        kRewardGet,
        kRewardGetOff,
        kLibraryTextures
    };
    void LibraryTexLoad(int a);
    engine::TexturePtr libraryTex[kLibraryTextures];
    void InvenTexLoad(int a);
    engine::TexturePtr homeTabTex[kHomeTabs][2];

    // --- the party's figures: actor 0 the knight, 1 the mercenary --------------------------
    // a and h are the armour and helmet rows + 1, as the picture names count them.
    static constexpr int kActors = 2;
    static constexpr int kFigureFrames = 4;
    void CharTexLoad(int a, int armour, int helmet, int actor);
    engine::TexturePtr charArmorTex[kActors][kFigureFrames];
    engine::TexturePtr charHelmTex[kActors][kFigureFrames];
    engine::TexturePtr charHairTex[kActors][kFigureFrames];  // empty for a helmet without hair
    engine::TexturePtr charBowstringTex[kActors][2];

    // --- the party's battle pictures -------------------------------------------------------
    // The actor's own projectile frames (fx is the weapon's effect index, pictures fx + 1) and
    // the battle's shared pictures: speed buttons, the give-up button and the status frames.
    // A release empties the actor's frames and the shared ones.
    static constexpr int kEffectFrames = 2;
    static constexpr int kSpeeds = 3;
    static constexpr int kStatusFrames = 4;
    enum StatusEffect { kHealFx, kStunFx, kFireFx, kPoisonFx, kStatusEffects };
    void PlayerEffectTexLoad(int a, int fx, int actor);
    engine::TexturePtr playerBowFxTex[kActors][kEffectFrames];
    engine::TexturePtr playerMagicFxTex[kActors][kEffectFrames];
    engine::TexturePtr playerFireMagicFxTex[kActors][kEffectFrames];
    engine::TexturePtr playerIceMagicFxTex[kActors][kEffectFrames];
    engine::TexturePtr speedButtonTex[kSpeeds][2];
    engine::TexturePtr goButtonTex[2];
    engine::TexturePtr statusFxTex[kStatusEffects][kStatusFrames];

    // --- the monster side: encounter slots and the duel opponent ---------------------------
    // Slot k's frames ("mob%d_%d_%d.png", group g, number n = row + 1) when g is not 0, its
    // projectile frames for effect index fx (pictures fx + 1), and the shared magic and boss
    // aura frames ([is_large][frame]). A release empties every monster texture, whatever the
    // other arguments.
    static constexpr int kMonsterSlots = 3;
    static constexpr int kMonsterFrames = 4;
    static constexpr int kBossAuras = 2;
    void MonTexLoad(int a, int slot, int group, int number, int fx);
    engine::TexturePtr monTex[kMonsterSlots][kMonsterFrames];
    engine::TexturePtr monBowFxTex[kMonsterSlots][kEffectFrames];
    engine::TexturePtr monMagicFxTex[kMonsterSlots][kEffectFrames];
    engine::TexturePtr monFireMagicFxTex[kEffectFrames];
    engine::TexturePtr monIceMagicFxTex[kEffectFrames];
    engine::TexturePtr bossFxTex[kBossAuras][kMonsterFrames];

    // The duel opponent's knight: armour, helmet and hair figures (rows + 1, as for the
    // party), bowstrings, and its projectile frames for effect index fx.
    void PVPMonTexLoad(int a, int armour, int helmet, int fx);
    engine::TexturePtr pvpArmorTex[kFigureFrames];
    engine::TexturePtr pvpHelmTex[kFigureFrames];
    engine::TexturePtr pvpHairTex[kFigureFrames];  // empty for a helmet without hair
    engine::TexturePtr pvpBowstringTex[2];
    engine::TexturePtr pvpBowFxTex[kEffectFrames];
    engine::TexturePtr pvpMagicFxTex[kEffectFrames];
    engine::TexturePtr pvpFireMagicFxTex[kEffectFrames];
    engine::TexturePtr pvpIceMagicFxTex[kEffectFrames];

private:
    friend engine::Singleton<ImageLoading>;
    ImageLoading();
    ~ImageLoading();

    // Loads `file` into the slot unless the slot already holds a texture.
    static void fill(engine::TexturePtr& slot, const std::string& file);
    // Lets the texture cache forget the pictures that no slot and no sprite holds any more.
    static void dropUnused();
};
