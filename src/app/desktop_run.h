#pragma once

#include <string>

#include "app/options.h"

// Opens the game window and plays until it is closed. Without a display (or in a build
// without the desktop backend) it prints "no display: use --headless" and returns 2.
int runDesktop(const GlobalOptions& options);

// Shows `line` in a window until the player closes it or presses a key (nothing when there
// is no display): the game cannot start and the player should not be left with a terminal
// message only.
void ShowDesktopNotice(const GlobalOptions& options, const std::string& line);
