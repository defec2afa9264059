#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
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
    int scale = 0;                      // --scale; 0 = not given
    std::string recordFile;             // --record: the desktop session as a script
    bool stats = false;                 // --stats: frame figures in the window and the log
    std::string cameraPipeline;         // --camera; empty = the first video device
    std::vector<std::string> command;   // the command and its words
};

// Reads the words before the command ("--name value" or "--name=value", each option at most
// once). Returns an exit code when the program should stop now (help and version on `out`,
// a bad option as one line on `err`), or nothing to go on.
std::optional<int> parseGlobalOptions(const std::vector<std::string>& words, GlobalOptions& out,
                                      std::ostream& info, std::ostream& err);
std::optional<int> parseGlobalOptions(int argc, char** argv, GlobalOptions& out);

// The help `glyphwarden --help` prints: the global options and the command list.
std::string globalHelp();

// The save, the log, the script and the recording are different files: a log or a recording
// opened on the save (or on the script) would wipe it before the game read it. False with one line
// in `error` when two of them name one file, by path or by link. `savePath` is the file the run
// will open.
bool filesAreDistinct(const GlobalOptions& options, const std::string& savePath,
                      std::string& error);

// Applies language, clock, assets and log, and opens the saved game when `openSave` holds
// (a command that does not need it leaves the in-memory store). Returns false (message
// printed) on failure.
bool applyGlobalOptions(const GlobalOptions& options, const char* argv0, bool openSave);

// The file the saved game is kept in for these options.
std::string savePathOf(const GlobalOptions& options);

std::string findAssetFolder(const char* argv0);
