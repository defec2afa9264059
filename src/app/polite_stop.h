#pragma once

#include "app/options.h"

// Ctrl-C and SIGTERM end a command or a headless run the way the desktop game's window
// close does: the saved game is closed (every flushed change committed, the WAL folded into
// save.db) and the program exits with 128 + the signal. The desktop game leaves the signals
// to SDL, which turns them into a quit. Called once, before any thread starts: the signals
// are blocked in every thread and taken by one that waits for them.
void ClosePolitelyOnSignals(const GlobalOptions& options);

// A forked worker takes the signals as a program normally does.
void RestoreSignalsInChild();
