/*
 * Loads and releases the battle textures of the monster slots and of the duel opponent. Each
 * loader has two paths: one empties its arrays and then trims the texture cache, the other builds
 * numbered file names and hands them to fill(). Because fill() keeps an occupied slot, putting a
 * different monster or knight into the same slots needs a release call first.
 */
#include <string>
#include <type_traits>

#include "content/numbered_text.h"
#include "ui/image_loading.h"

namespace {

template <class T, size_t N>
void EmptyAll(T (&slots)[N]) {
    for (T& s : slots) {
        // A two-dimensional array such as monTex[3][4] arrives with T as a row of 4, so the call
        // recurses once per row and resets 12 slots.
        if constexpr (std::is_array_v<T>)
            EmptyAll(s);
        else
            s.reset();
    }
}

}  // namespace

void ImageLoading::MonTexLoad(int a, int slot, int group, int number, int fx) {
    if (a != 1) {
        EmptyAll(monTex);
        EmptyAll(monBowFxTex);
        EmptyAll(monMagicFxTex);
        EmptyAll(monFireMagicFxTex);
        EmptyAll(monIceMagicFxTex);
        EmptyAll(bossFxTex);
        // Must follow the resets: a slot still holding its texture would keep that picture in the
        // cache.
        dropUnused();
        return;
    }
    if (slot < 0 || slot >= kMonsterSlots) return;
    // Group 0 skips the figure only; the projectile and aura frames below still load.
    if (group != 0)
        for (int f = 0; f < kMonsterFrames; ++f)
            fill(monTex[slot][f], NumberedText("mob%d_%d_%d.png", group, number, f + 1));
    for (int f = 0; f < kEffectFrames; ++f) {
        fill(monBowFxTex[slot][f], NumberedText("bowfx%d_%d.png", fx + 1, f + 1));
        fill(monMagicFxTex[slot][f], NumberedText("magicfx%d_%d.png", fx + 1, f + 1));
        fill(monFireMagicFxTex[f], NumberedText("firemagicfx%d_%d.png", 1, f + 1));
        fill(monIceMagicFxTex[f], NumberedText("icemagicfx%d_%d.png", 1, f + 1));
    }
    for (int v = 0; v < kBossAuras; ++v)
        for (int f = 0; f < kMonsterFrames; ++f)
            fill(bossFxTex[v][f], NumberedText("bossfx%d_%d.png", v + 1, f + 1));
}

void ImageLoading::PVPMonTexLoad(int a, int armour, int helmet, int fx) {
    if (a != 1) {
        EmptyAll(pvpArmorTex);
        EmptyAll(pvpHelmTex);
        EmptyAll(pvpHairTex);
        EmptyAll(pvpBowstringTex);
        EmptyAll(pvpBowFxTex);
        EmptyAll(pvpMagicFxTex);
        EmptyAll(pvpFireMagicFxTex);
        EmptyAll(pvpIceMagicFxTex);
        dropUnused();
        return;
    }
    // The helmet number counts from 1 while aItem_isHair takes a 0-based row, so helmet 1 asks
    // about row 0.
    const bool hair = aItem_isHair(helmet - 1);
    for (int f = 0; f < kFigureFrames; ++f) {
        fill(pvpArmorTex[f], NumberedText("armor%d_%d.png", armour, f + 1));
        fill(pvpHelmTex[f], NumberedText("helm%d_%d.png", helmet, f + 1));
        if (hair) fill(pvpHairTex[f], NumberedText("hair%d_%d.png", helmet, f + 1));
    }
    fill(pvpBowstringTex[0], "bowstring_1.png");
    fill(pvpBowstringTex[1], "bowstring_2.png");
    for (int f = 0; f < kEffectFrames; ++f) {
        fill(pvpBowFxTex[f], NumberedText("bowfx%d_%d.png", fx + 1, f + 1));
        fill(pvpMagicFxTex[f], NumberedText("magicfx%d_%d.png", fx + 1, f + 1));
        fill(pvpFireMagicFxTex[f], NumberedText("firemagicfx%d_%d.png", 1, f + 1));
        fill(pvpIceMagicFxTex[f], NumberedText("icemagicfx%d_%d.png", 1, f + 1));
    }
}
