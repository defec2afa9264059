#include "app/save_opening.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/lazy_store.h"
#include "platform/store/current_store.h"

namespace {

bool onlyLooksAtTheSave(const std::vector<std::string>& command) {
    return command.size() >= 2 && command[0] == "save" &&
           (command[1] == "dump" || command[1] == "export");
}

bool isDesktopGame(const GlobalOptions& options) {
    return options.command.empty() && !options.headless && options.scriptFile.empty();
}

int refuse(const GlobalOptions& options, const std::string& problem) {
    std::cerr << problem << "\n";
    if (isDesktopGame(options)) ShowDesktopNotice(options, problem);
    return kExitBadInput;
}

}  // namespace

std::string SaveFileOf(const GlobalOptions& options) {
    return options.savePath.empty() ? storage::defaultSavePathUnmade() : options.savePath;
}

int OpenSaveForRun(const GlobalOptions& options) {
    if (onlyLooksAtTheSave(options.command)) {
        storage::SettingsStore::Opened opened =
            storage::SettingsStore::readSave(SaveFileOf(options));
        // A save that can only be looked at is no reason to stop a look at it; one that
        // cannot be read at all is.
        if (!opened.problem.empty()) return refuse(options, opened.problem);
        storage::setCurrent(std::move(opened.store));
        return kExitOk;
    }
    std::error_code ignored;
    const bool there = std::filesystem::exists(SaveFileOf(options), ignored);
    if (!there && !options.command.empty()) {
        // Another process may create and take the save between the look and the first use;
        // then there is no game to go on with and the run stops as it would have here.
        storage::setCurrent(
            std::make_unique<LazySettingsStore>([options] { return savePathOf(options); },
                                                [](const std::string& problem) {
                                                    std::cerr << problem << "\n";
                                                    std::exit(kExitBadInput);
                                                }));
        return kExitOk;
    }
    storage::SettingsStore::Opened opened = storage::SettingsStore::openSave(savePathOf(options));
    if (opened.refused) return refuse(options, opened.problem);
    storage::setCurrent(std::move(opened.store));
    return kExitOk;
}

int CloseSaveAfterRun(int code) {
    const std::string failure = storage::closeCurrent();
    if (failure.empty()) return code;
    std::cerr << "the change was not saved: " << failure << "\n";
    return code == kExitOk ? kExitNotSaved : code;
}
