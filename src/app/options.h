#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The global options, read before the command name.
struct GlobalOptions {
    std::string savePath;               // --save; empty = the default data folder
    std::optional<int64_t> clockEpoch;  // --clock
    std::string language;               // --lang ko|en|ja; empty = from the locale
    std::string assetFolder;            // --assets; empty = found next to the binary
    std::string logFile;                // --log
    bool headless = false;              // --headless
    std::string scriptFile;             // --script
    int scale = 2;                      // --scale
    std::vector<std::string> command;   // the command and its words
};

// Parses argv. Returns an exit code when the program should stop now (help, version, bad
// option: the message is already printed), or nothing to go on.
std::optional<int> parseGlobalOptions(int argc, char** argv, GlobalOptions& out);

// Applies language, clock, assets, log and store. Returns false (message printed) on failure.
bool applyGlobalOptions(const GlobalOptions& options, const char* argv0);

std::string findAssetFolder(const char* argv0);
