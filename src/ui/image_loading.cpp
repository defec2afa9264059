/*
 * Keeps sets of textures loaded for as long as a screen needs them. The loaders put pictures from
 * the texture cache into slots, and the release paths clear those slots and then ask the cache to
 * drop what is unused. Where a method takes `a`, 1 loads the set and any other value releases it.
 * Loading a set twice is harmless, because a filled slot is left alone.
 */
#include "ui/image_loading.h"

#include <cstddef>

#include "content/helmets.h"
#include "content/numbered_text.h"
#include "platform/engine/events.h"

namespace {

// Visits every slot of a slot, an array of slots, or an array of those.
template <class F>
void ForEachSlot(engine::TexturePtr& slot, F&& f) {
    // Ends the recursion: a single slot is handed to `f`.
    f(slot);
}
// Peels off one array dimension per call, so a table such as npcOutTex[k][f] is reached in two
// steps and no sizes have to be written down.
template <class T, size_t N, class F>
void ForEachSlot(T (&slots)[N], F&& f) {
    for (T& s : slots) ForEachSlot(s, f);
}

// Accepts sets of different shapes in one call. The slots are left null, which is what makes
// `fill` load them again later.
template <class... Sets>
void Empty(Sets&... sets) {
    (ForEachSlot(sets, [](engine::TexturePtr& slot) { slot.reset(); }), ...);
}

}  // namespace

ImageLoading::ImageLoading() {
    engine::log("ImageLoading");
}
ImageLoading::~ImageLoading() {
    engine::log("~ImageLoading");
}

bool ImageLoading::aItem_isHair(int row) {
    return Item_isHair(row) != 0;
}

// A slot that holds a picture keeps it even when `file` names another. Sets whose files depend on
// arguments, such as a figure's armour, must be released before a different one is loaded.
void ImageLoading::fill(engine::TexturePtr& slot, const std::string& file) {
    if (!slot) slot = engine::TextureCache::instance().get(file);
}

// Has to follow Empty: a picture still held by a slot is in use, and the cache would keep it.
void ImageLoading::dropUnused() {
    engine::TextureCache::instance().releaseUnused();
}

// --- the interface ----------------------------------------------------------------------------

void ImageLoading::CommonInterfaceTexLoad(int a) {
    if (a != 1) {
        Empty(commonInterfaceTex);
        dropUnused();
        return;
    }
    static constexpr const char* kFiles[kCommonInterfaceTextures] = {
        "toggle_bgm_on.png",      "toggle_bgm_off.png",     "toggle_soundfx_on.png",
        "toggle_soundfx_off.png", "button_facebook_in.png", "button_facebook_off.png",
    };
    for (int i = 0; i < kCommonInterfaceTextures; ++i) fill(commonInterfaceTex[i], kFiles[i]);
}

// --- the hub outdoors -------------------------------------------------------------------------

void ImageLoading::NPCOutTexLoad() {
    // The order of this list fixes the first index of npcOutTex: 0 is the weapon keeper, 3 the
    // same keeper at work.
    static constexpr const char* kKeepers[kOutdoorKeepers] = {
        "mnpc_weapon%d.png",      "mnpc_armor%d.png",      "mnpc_helmet%d.png",
        "mnpc_weapon_work%d.png", "mnpc_armor_work%d.png", "mnpc_helmet_work%d.png",
        "mnpc_collections%d.png", "mnpc_pub%d.png",        "mnpc_shop%d.png",
    };
    // Slots count frames from 0 and files from 1, so catTex[0] holds cat1.png.
    for (int f = 0; f < kKeeperFrames; ++f) {
        fill(catTex[f], NumberedText("cat%d.png", f + 1));
        fill(chickenTex[f], NumberedText("chicken%d.png", f + 1));
        for (int k = 0; k < kOutdoorKeepers; ++k)
            fill(npcOutTex[k][f], NumberedText(kKeepers[k], f + 1));
    }
    fill(timerTex, "timer.png");
    fill(timerFinishedTex, "timerfinished.png");
    for (int f = 0; f < kFairyFrames; ++f) fill(fairyTex[f], NumberedText("fairy%d.png", f + 1));
}

void ImageLoading::NPCOutTexDelete() {
    // Names every set NPCOutTexLoad fills. A set added there but not here would stay in memory
    // after the scene is left.
    Empty(catTex, chickenTex, npcOutTex, timerTex, timerFinishedTex, fairyTex);
    dropUnused();
}

// --- indoor keepers ---------------------------------------------------------------------------

void ImageLoading::NPCInTexLoad(int k) {
    static constexpr const char* kKeepers[kIndoorKeepers] = {
        "npc_weapon%d.png", "npc_armor%d.png",       "npc_helmet%d.png",
        "npc_shop%d.png",   "npc_collections%d.png", "npc_pub%d.png",
    };
    // `k` counts from 1, so 4 loads the shop keeper into npcInTex[3]. Any value outside the list
    // is ignored.
    if (k < 1 || k > kIndoorKeepers) return;
    for (int f = 0; f < kKeeperFrames; ++f)
        fill(npcInTex[k - 1][f], NumberedText(kKeepers[k - 1], f + 1));
}

void ImageLoading::NPCInTexDelete() {
    // Clears all the indoor keepers at once, whichever of them were loaded.
    Empty(npcInTex);
    dropUnused();
}

// --- tabs -------------------------------------------------------------------------------------

namespace {

// "<stem>N.png" and "<stem>N_pushed.png" for tabs 1…count.
template <size_t N>
void FillTabs(engine::TexturePtr (&tabs)[N][2], const char* stem,
              void (*fill)(engine::TexturePtr&, const std::string&)) {
    // The tab count comes from the array itself. With the stem "shop_tap", the first tab gets
    // shop_tap1.png in [0] and shop_tap1_pushed.png in [1].
    for (size_t t = 0; t < N; ++t) {
        std::string base = stem + std::to_string(t + 1);
        fill(tabs[t][0], base + ".png");
        fill(tabs[t][1], base + "_pushed.png");
    }
}

}  // namespace

void ImageLoading::ShopTexLoad(int a) {
    if (a != 1) {
        Empty(shopTabTex);
        dropUnused();
        return;
    }
    FillTabs(shopTabTex, "shop_tap", &ImageLoading::fill);
}

void ImageLoading::ForgeTexLoad(int a) {
    if (a != 1) {
        // The two list titles are loaded and released together with the forge tabs.
        Empty(forgeTabTex, listTitleTex);
        dropUnused();
        return;
    }
    FillTabs(forgeTabTex, "forge_tap", &ImageLoading::fill);
    fill(listTitleTex[0], "list_title.png");
    fill(listTitleTex[1], "list_title_selected.png");
}

void ImageLoading::LibraryTexLoad(int a) {
    if (a != 1) {
        Empty(libraryTex);
        dropUnused();
        return;
    }
    // Slots follow this order: each tab's normal picture, then its pushed one, and last the reward
    // button on and off.
    static constexpr const char* kFiles[kLibraryTextures] = {
        "library_tap1.png",        "library_tap1_pushed.png", "library_tap2.png",
        "library_tap2_pushed.png", "button_rewardget.png",    "button_rewardgetoff.png",
    };
    for (int i = 0; i < kLibraryTextures; ++i) fill(libraryTex[i], kFiles[i]);
}

void ImageLoading::InvenTexLoad(int a) {
    if (a != 1) {
        Empty(homeTabTex);
        dropUnused();
        return;
    }
    FillTabs(homeTabTex, "home_tap", &ImageLoading::fill);
}

// --- the party --------------------------------------------------------------------------------

void ImageLoading::CharTexLoad(int a, int armour, int helmet, int actor) {
    // `actor` indexes the arrays directly, so a bad value is turned away before either loading or
    // releasing.
    if (actor < 0 || actor >= kActors) return;
    if (a != 1) {
        // Clears one actor's row only; the figures of the others stay loaded.
        Empty(charArmorTex[actor], charHelmTex[actor], charHairTex[actor], charBowstringTex[actor]);
        dropUnused();
        return;
    }
    // Helmets count from 1 in the file names but from 0 in the item table, so helmet 5 asks about
    // row 4. Hair pictures are loaded only for helmets that table marks.
    const bool hair = aItem_isHair(helmet - 1);
    for (int f = 0; f < kFigureFrames; ++f) {
        fill(charArmorTex[actor][f], NumberedText("armor%d_%d.png", armour, f + 1));
        fill(charHelmTex[actor][f], NumberedText("helm%d_%d.png", helmet, f + 1));
        if (hair) fill(charHairTex[actor][f], NumberedText("hair%d_%d.png", helmet, f + 1));
    }
    fill(charBowstringTex[actor][0], "bowstring_1.png");
    fill(charBowstringTex[actor][1], "bowstring_2.png");
}

void ImageLoading::PlayerEffectTexLoad(int a, int fx, int actor) {
    if (actor < 0 || actor >= kActors) return;
    if (a != 1) {
        // The speed, go and status sets have no actor index, so releasing one actor's effects
        // empties them for the whole party.
        Empty(playerBowFxTex[actor], playerMagicFxTex[actor], playerFireMagicFxTex[actor],
              playerIceMagicFxTex[actor], speedButtonTex, goButtonTex, statusFxTex);
        dropUnused();
        return;
    }
    // `fx` counts from 0 and the files from 1: fx = 0 starts with bowfx1_1.png.
    for (int f = 0; f < kEffectFrames; ++f) {
        fill(playerBowFxTex[actor][f], NumberedText("bowfx%d_%d.png", fx + 1, f + 1));
        fill(playerMagicFxTex[actor][f], NumberedText("magicfx%d_%d.png", fx + 1, f + 1));
        fill(playerFireMagicFxTex[actor][f], NumberedText("firemagicfx%d_%d.png", fx + 1, f + 1));
        fill(playerIceMagicFxTex[actor][f], NumberedText("icemagicfx%d_%d.png", fx + 1, f + 1));
    }
    // Here the speed keeps its count from 0 and only the picture number is raised, so speed 2 uses
    // button_speed21.png and button_speed22.png.
    for (int s = 0; s < kSpeeds; ++s)
        for (int f = 0; f < 2; ++f)
            fill(speedButtonTex[s][f], NumberedText("button_speed%d%d.png", s, f + 1));
    for (int f = 0; f < 2; ++f) fill(goButtonTex[f], NumberedText("button_go1p%d.png", f + 1));
    // The order sets the first index of statusFxTex: 0 heal, 1 stun, 2 fire, 3 poison.
    static constexpr const char* kStatus[kStatusEffects] = {"healfx_%d.png", "stunfx_%d.png",
                                                            "firefx_%d.png", "poisonfx_%d.png"};
    for (int e = 0; e < kStatusEffects; ++e)
        for (int f = 0; f < kStatusFrames; ++f)
            fill(statusFxTex[e][f], NumberedText(kStatus[e], f + 1));
}
