#include "app/desktop_run.h"

#include <iostream>

// Replaced by the SDL2 window once the desktop backend exists.
int runDesktop(const GlobalOptions&) {
    std::cerr << "no display: use --headless\n";
    return 2;
}
