#pragma once

// Connects the settings store to the engine: the director's ticks bracket the store's
// flushes, so every tick's changes commit as one transaction, and the store's complaints
// about its file go to the game's log. Safe to call more than once.
void ConnectStoreToEngine();
