#pragma once

// What the shop's packs and boxes and the equipment screen's extra slots cost and give.

// One more inventory slot with `slots` bought: (S − 14) × (S − 14) × (S − 13) × 300 + 100 gold,
// or S / 10 + 2 AP potions.
int SlotGoldPrice(int slots);
int SlotPotionPrice(int slots);

// Gold packs 1-3, bought with AP potions: 10, 100 and 1000 potions for (L + 10) × 10 000,
// (L + 10) × 120 000 and (L + 10) × 1 500 000 gold at knight level L. The bigger packs give
// more gold per potion, and the shown and the credited gold are this one figure. 0 for a
// pack outside 1-3.
inline constexpr int kGoldPacks = 3;
int GoldPackPotions(int pack);
int GoldPackGold(int pack, int level);

// AP-potion packs 1-4, sold by the host's store: the count they credit and their labels.
inline constexpr int kPotionPacks = 4;
int PotionPackCount(int pack);              // 5, 50, 150, 500; 0 outside 1-4
const char* PotionPackCountText(int pack);  // "x 5" … "x 500"; "" outside 1-4
const char* PotionPackPriceText(int pack);  // "0.99" … "19.99"; "" outside 1-4

// Gacha boxes 1 Bronze and 2 Gold (the timers' boxes 0 and 1).
inline constexpr int kGachaBoxes = 2;
inline constexpr int kBronzeBoxGold = 20000;
inline constexpr int kGoldBoxPotions = 3;
const char* GachaBoxName(int box);       // "Bronze\nBox", "Gold\nBox"; "" otherwise
const char* GachaBoxPriceText(int box);  // "20,000", "3"; "" otherwise
