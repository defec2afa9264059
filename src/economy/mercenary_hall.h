#pragma once

#include <cstdint>
#include <string>

// The mercenary hall's rules on the saved game: the candidates' three-hour refresh, hiring,
// levelling and rehiring. Each trade checks what it needs first and changes nothing when
// it is refused, so the scene can ask and then show the matching question.

inline constexpr int kCandidateRefreshSeconds = 10800;  // three hours

// The refresh stamp after `now` has reached `stamp`: the next point of the three-hour grid
// the stamp lies on, now + ((stamp − now) remainder 10 800) + 10 800, the remainder taken
// toward zero. A stamp 9 h 30 min in the past gives 2 h 30 min from now, one exactly 9 h in
// the past 3 h from now.
int64_t NextCandidateRefresh(int64_t stamp, int64_t now);
// When the stored stamp has passed: moves it on the grid, draws three new candidates and
// returns true. A stamp never stored reads 0 and so draws at once.
bool RefreshCandidatesWhenDue();
// "HH:MM:SS" of the time to the next refresh, the hours taken modulo 10.
std::string CandidateRefreshText(int64_t secondsLeft);

// The hire price of candidate 0-2, 0 for an empty or missing place.
int CandidateHirePrice(int candidate);
// Hires candidate 0-2 in place of any hired mercenary: the hire price goes, the candidate
// becomes the contracted mercenary, and his place empties and moves behind the others.
// Refused for an empty place or when the gold does not cover the price.
bool HireCandidate(int candidate);

// What the hired mercenary's panel offers.
enum class MercenaryOffer { None, LevelUp, Rehire };
// Level-up while under contract and below the knight's level; rehire once the contract has
// lapsed; nothing without a mercenary or at the knight's level.
MercenaryOffer MercenaryOfferNow();
// The price of that offer, 0 for none.
int MercenaryOfferPrice();
// One level for the level-up price; refused at the knight's level, without a contract or
// without the gold.
bool LevelUpMercenary();
// A new contract for the rehire price; refused while under contract or without the gold.
bool RehireMercenary();

// New candidates before time for one AP potion; the three-hour count starts again from now.
// Refused without potions.
bool RefreshCandidatesWithPotion();
