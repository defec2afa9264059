#pragma once

// The player's duel name and rank handed over by the host, taken over when flagged. The
// title and the hub both call it on every tick.
void TakeOverMyDuelInfo();
