#pragma once

// What the shop's two gacha boxes give and what opening one costs. The draws themselves are
// the callers' (the game's one generator); these turn a drawn number into the result, so
// every boundary can be checked without the generator.

// The free timers' boxes; the list rows count them 1 (Bronze) and 2 (Gold).
inline constexpr int kBronzeGachaBox = 0;
inline constexpr int kGoldGachaBox = 1;
// How long a box stays paid-only after its free draw.
inline constexpr int kBronzeFreeMinutes = 1200;  // 20 hours
inline constexpr int kGoldFreeMinutes = 3000;    // 50 hours

// The item kind of a draw r of 0-99: 1 weapon for 0-59, 2 armour for 60-79, 3 helmet for
// 80-99; a draw outside 0-99 is taken modulo 100 first.
int GachaKindOfDraw(int r);
// The rank a box gives for a draw r of 0-999 (taken modulo 1000 first):
//   Bronze: 1 for 0-299, 2 for 300-699, 3 for 700-969, 4 for 970-999;
//   Gold:   3 for 0-499, 4 for 500-849, 5 for 850-999.
// 0 for a box that is neither.
int GachaRankOfDraw(int box, int r);

// The rows of `kind`'s table whose rank is `rank`, and the k-th of them in table order
// (0-based); -1 when k is outside 0 .. count − 1 or the kind has no such table.
int RowsOfRank(int kind, int rank);
int NthRowOfRank(int kind, int rank, int k);

// How a box is opened: free when its timer has run out (0 or less seconds left), else for
// 20 000 gold (Bronze) or 3 AP potions (Gold), or not at all when the player has less.
enum class GachaPayment { Free, Gold, Potions, TooPoor };
GachaPayment GachaPaymentFor(int box, int secondsLeft, int gold, int potions);
