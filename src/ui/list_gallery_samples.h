#pragma once

#include <cstdint>

// The game the list gallery shows: a new game in a store of its own (the player's save is
// never touched), given a few things a new game does not have yet, so every row kind and
// popup has something to show. The draws are seeded, so every run looks the same.
struct ListGallerySamples {
    int firstBoxItem = 0;     // keeping-box places 0-2: a weapon, an armour, a helmet
    int plusTwoSword = -1;    // inventory position of a +2 one-handed sword (attack 14)
    int fastSword = -1;       // a short sword of speed 22.8, shown as 22.0
    int propertyArmour = -1;  // an armour with a property, for the information popup
    int forgePairs[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};  // best and second copy per kind
    int titleCopy = -1;       // a helmet whose spare copies carry properties 2 and 5
    int collectionKills = 0;  // how many monsters have been met
};

// Starts the sample game at wall-clock time `now`: in-memory store, new-game records, knight level
// 5, the samples above, a forge job on each forge (the weapon forge's with 7200 s left), candidates
// drawn, candidate 0 hired (level below the knight's), the Bronze gacha box free.
ListGallerySamples PrepareListGallerySamples(long seed, int64_t now);

// Gold of the sample game before and after the forge rows' dimming is shown.
inline constexpr int kGalleryRichGold = 500000;
inline constexpr int kGalleryPoorGold = 1999;
