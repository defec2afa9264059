#pragma once

#include <string>
#include <vector>

#include "app/options.h"

// How the program reaches the saved game: opened for this process alone before anything
// runs, and closed on the way out so every change is in save.db and a lost one is said.

// Where the save file is for these options, found without making the default place's
// folders (savePathOf makes them, for a run that is about to create the save).
std::string SaveFileOf(const GlobalOptions& options);

// Opens the save the run needs and makes it the current store. A save file that is there is
// opened, checked and locked at once; a command on a save that does not exist yet creates it
// only when it first uses it, so a command that refuses its words leaves no file behind. A
// command that only looks (`save dump`, `save export`) reads the save without taking it
// over, so it works while a game plays on it. A save that is damaged, not ours, or owned by
// another process stops the run: the one line is printed (and, for the desktop game, shown
// in a window) and the exit code (2) returned; 0 to go on.
int OpenSaveForRun(const GlobalOptions& options);

// Closes the current store. When a change the run made did not reach the file, prints one
// line saying so and returns 1; else returns `code`.
int CloseSaveAfterRun(int code);
