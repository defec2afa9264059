#pragma once

#include "app/options.h"

// Plays the game with no window: launches it, feeds it the script, exits 0 (2 for a script
// that does not read or a line that fails).
int runHeadless(const GlobalOptions& options);
