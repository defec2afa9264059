#pragma once

#include <ostream>
#include <string>
#include <vector>

struct GlobalOptions;

// A command-line command: prints one JSON object on `out` and returns 0, or prints one line
// on `err` and returns 2 for bad input. The global options (--save, --clock, --lang, ...) are
// applied before it runs, so the store, the clock and the language are ready.
struct CommandContext {
    std::vector<std::string> args;  // the words after the command name
    std::ostream& out;
    std::ostream& err;
    const GlobalOptions* options = nullptr;  // for commands that run the game loop (gallery)
};

using CommandFunction = int (*)(CommandContext&);

// What a command touches besides its words: a command that needs neither the saved game nor
// the assets opens neither, so a typo or a look-up leaves no files behind.
// Game: the saved game and the assets both, as the game itself needs them.
enum class Needs { Nothing, Save, Assets, Game };

struct CommandEntry {
    const char* name;
    CommandFunction run;
    const char* usage;  // one line for the global --help
    std::string help;   // what COMMAND --help adds: the arguments and what they mean
    Needs needs;
};

// Every command the binary knows, in the order --help lists them.
const std::vector<CommandEntry>& commandTable();
const CommandEntry* findCommand(const std::string& name);  // null when there is none
// The usage line and the arguments' meanings.
std::string commandHelp(const CommandEntry& entry);

inline constexpr int kExitOk = 0;
inline constexpr int kExitNotSaved = 1;  // the command's change did not reach the save file
inline constexpr int kExitBadInput = 2;

int runSaveCommand(CommandContext& ctx);
int runContentCommand(CommandContext& ctx);
int runBarcodeCommand(CommandContext& ctx);
int runWalletCommand(CommandContext& ctx);
int runEncounterCommand(CommandContext& ctx);
int runMonsterCommand(CommandContext& ctx);
int runKnightCommand(CommandContext& ctx);
int runMercenaryCommand(CommandContext& ctx);
int runDuelCodeCommand(CommandContext& ctx);
int runDuelCardCommand(CommandContext& ctx);
int runInventoryCommand(CommandContext& ctx);
int runBoxCommand(CommandContext& ctx);
int runForgeCommand(CommandContext& ctx);
int runGalleryCommand(CommandContext& ctx);
int runBattleCommand(CommandContext& ctx);
int runSimCommand(CommandContext& ctx);
int runSoakCommand(CommandContext& ctx);
int runStudyCommand(CommandContext& ctx);
int runMergeCommand(CommandContext& ctx);
