/*
 * Decides what one run of the program does and carries it out. RunProgram first finds the command,
 * if there is one, and derives from its needs whether assets must be complete and whether the save
 * is opened. The checks come next, then applyGlobalOptions, then the command, the headless run or
 * the desktop game. The store is closed last, which can still turn a success into a failure.
 */
#include "app/program.h"

#include <algorithm>

#include "app/asset_check.h"
#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/echo_word.h"
#include "app/headless_run.h"
#include "app/save_opening.h"
#include "app/screen_registry.h"
#include "app/script.h"
#include "platform/store/current_store.h"

namespace {

int Refuse(std::ostream& err, const std::string& line) {
    err << line << "\n";
    return kExitBadInput;
}

// options.command still includes the word `help`, so one word means the general text and two words
// name a command. `help --help` also gives the general text.
int Help(const GlobalOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& words = options.command;
    if (words.size() == 1 || (words.size() == 2 && words[1] == "--help")) {
        out << globalHelp();
        return kExitOk;
    }
    if (words.size() > 2) return Refuse(err, "usage: glyphwarden help [COMMAND]");
    const CommandEntry* entry = findCommand(words[1]);
    if (entry == nullptr)
        return Refuse(err, "no command '" + EchoWord(words[1]) + "' (see --help)");
    out << commandHelp(*entry);
    return kExitOk;
}

// The checks a run of the game loop needs before anything is opened.
bool GameRunReady(const GlobalOptions& options, const char* argv0, std::string& error) {
    if (options.headless && options.scriptFile.empty()) {
        error = "--headless needs --script FILE: the lines to play";
        return false;
    }
    if (!options.scriptFile.empty()) {
        // The parsed script is dropped again; it is loaded here only to stop a bad one before
        // anything is opened.
        ScriptParseResult script;
        if (!loadScript(options.scriptFile, script, error)) return false;
    }
    const std::string folder =
        options.assetFolder.empty() ? findAssetFolder(argv0) : options.assetFolder;
    return AssetFolderComplete(folder, error);
}

}  // namespace

int RunProgram(const GlobalOptions& options, const char* argv0, std::ostream& out,
               std::ostream& err) {
    RegisterScreens();
    const CommandEntry* entry = nullptr;
    Needs needs = Needs::Save;  // the game keeps its saved game
    if (!options.command.empty()) {
        const std::string& name = options.command.front();
        if (name == "help") return Help(options, out, err);
        entry = findCommand(name);
        if (entry == nullptr)
            return Refuse(err, "unknown command '" + EchoWord(name) + "' (see --help)");
        const auto& words = options.command;
        // --help counts anywhere after the command name, so the other words are not looked at.
        if (std::find(words.begin() + 1, words.end(), "--help") != words.end()) {
            out << commandHelp(*entry);
            return kExitOk;
        }
        needs = entry->needs;
    }

    if (!options.recordFile.empty() &&
        (entry != nullptr || options.headless || !options.scriptFile.empty()))
        return Refuse(err, "--record records the desktop game: give it no command and no script");

    std::string error;
    // Needs::Assets asks for the asset check without the save, Needs::Save for the save without
    // the check, and Needs::Game for both, as does a run with no command.
    const bool runsGame = entry == nullptr || needs == Needs::Assets || needs == Needs::Game;
    if (runsGame && !GameRunReady(options, argv0, error)) return Refuse(err, error);
    const bool openSave = entry == nullptr || needs == Needs::Save || needs == Needs::Game;
    const bool sharesAFile =
        !options.logFile.empty() || !options.scriptFile.empty() || !options.recordFile.empty();
    // savePathOf may create the default folders, so it is called only when there is another file
    // to compare with the save.
    const std::string savePath = openSave && sharesAFile ? savePathOf(options) : std::string();
    if (!filesAreDistinct(options, savePath, error)) return Refuse(err, error);
    if (!applyGlobalOptions(options, argv0, openSave)) return kExitBadInput;

    int code = kExitOk;
    if (entry != nullptr) {
        CommandContext ctx{
            {options.command.begin() + 1, options.command.end()}, out, err, &options};
        // Given a command, --headless and --script do not choose the runner; the command reads
        // them through ctx if it wants them.
        code = entry->run(ctx);
    } else if (options.headless || !options.scriptFile.empty()) {
        // A script alone is enough for a headless run, even without --headless.
        code = runHeadless(options);
    } else {
        code = runDesktop(options);
    }
    return CloseSaveAfterRun(code);
}
