#pragma once

#include <ostream>

#include "app/options.h"

// Everything main() does once the global options are read: picks the command (or the game),
// checks what it would open, applies the options and runs it. Returns the exit code.
//
// Nothing is opened before every word has been checked: an unknown command, a command's
// --help, a bad script or a log naming the saved game stop the run with no file created
// or changed. The saved game is opened only by the game and by commands that need it.
int RunProgram(const GlobalOptions& options, const char* argv0, std::ostream& out,
               std::ostream& err);
