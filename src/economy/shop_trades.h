#pragma once

#include <cstdint>
#include <string>

#include "economy/gacha_draw.h"

// The shop's trades on the saved game. Each one checks what it needs first and changes
// nothing when it is refused, so a scene can ask and then show the matching question.

// Gold pack 1-3 for the knight's level: the potions go, the gold comes (GoldPackGold).
// Refused with fewer potions than the pack's price, and when the purse cannot hold the gold
// (the potions stay then too); each refusal says which, so the player is told the right one.
enum class GoldPackPurchase { Bought, TooFewPotions, PurseFull, NoSuchPack };
GoldPackPurchase BuyGoldPack(int pack);

// Pays for opening gacha box 0 (Bronze) or 1 (Gold): a free box restarts its free timer,
// a paid one takes its gold or potions. Returns how it was paid; TooPoor changed nothing.
// The caller checks for room first and draws the item afterwards.
GachaPayment PayForGachaBox(int box);

// One AP potion refills the action points to their cap when they are below it (a full
// bar keeps its points, the potion is still used). Refused without potions.
bool UseAPPotion();

// The keeping box keeps an item for a day from its stamp.
inline constexpr int kKeepingBoxSeconds = 86400;
// Seconds left of a keeping-box item stamped `stamp` at `clock`; 0 or less when it is due.
int64_t KeepingBoxSecondsLeft(int64_t stamp, int64_t clock);
// "H:MM:SS" for a keeping-box row; 0 or less reads "0:00:00".
std::string KeepingBoxTimeText(int64_t seconds);
// "Next Free HH:MM:SS" for a gacha box with `seconds` until it is free (0 or less reads
// "00:00:00" after the words).
std::string GachaNextFreeText(int64_t seconds);
