#pragma once

#include "app/options.h"

// Opens the game window and plays until it is closed. Without a display (or in a build
// without the desktop backend) it prints "no display: use --headless" and returns 2.
int runDesktop(const GlobalOptions& options);
