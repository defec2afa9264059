#pragma once

#include <cstdint>
#include <string>

class DataManager;

// The duel lobby's share of what the host hands in (state/native_entry_points.h stores it
// and raises the flags; the lobby polls them every frame).

// The game service named the player and his rank: the flag is cleared, my_rank set, and
// the name saved when it differs from the saved one. False when nothing was handed in.
bool TakePlayerHandOver(DataManager& data);

// The service found an opponent. Taken only while none is held (pvpenemyinfo.rank 0): the
// flag is cleared, the code (truncated from the double) and the rank kept and the name
// saved. While an opponent is held the hand-over waits, untouched. False when nothing was
// taken.
bool TakeOpponentHandOver(DataManager& data);

// A friend's duel card read outside the game service (the desktop camera): a code that
// reads cleanly (encounters/duel_code_reader.h) is handed over like the service's opponent;
// a damaged one changes nothing and leaves a refusal for the lobby to show. Returns whether
// the card was taken.
bool OfferDuelCard(int64_t code, const std::string& name, int64_t rank);
// The card reader found no duel card in what it was shown (another kind of barcode).
void RefuseDuelCard();
// The refusal, taken away: true once per refused card.
bool TakeDuelCardRefusal();
