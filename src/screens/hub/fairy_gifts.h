#pragma once

// What touching a fairy gives: fairy 0 offers to share the game for a potion, fairy 1 gives
// kFairyAPGift AP at once. Opens the offer or the gift's message and returns the hub's popup
// state for it.
int OpenFairyGift(int fairy);
// The answer to fairy 0's offer closes it; yes shares the game and gives a potion.
void AnswerFairyOffer(bool yes);
