#pragma once

#include <functional>

// Connects the settings store to the engine: the director's ticks bracket the store's
// flushes, so every tick's changes commit as one transaction, and the store's complaints
// about its file go to the game's log. Safe to call more than once.
void ConnectStoreToEngine();

// Called at the end of every tick, once the tick's changes are handed to the store's writer;
// kept when the store is connected again. Empty to stop.
void WatchEndedTicks(std::function<void()> watcher);
