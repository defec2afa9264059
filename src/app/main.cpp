/*
 * Parses the global options, arranges signal handling, then hands over to RunProgram, whose result
 * becomes the exit code.
 */
#include <iostream>

#include "app/options.h"
#include "app/polite_stop.h"
#include "app/program.h"

int main(int argc, char** argv) {
    GlobalOptions options;
    if (auto code = parseGlobalOptions(argc, argv, options)) return *code;
    ClosePolitelyOnSignals(options);
    return RunProgram(options, argv[0], std::cout, std::cerr);
}
