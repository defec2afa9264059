#include "app/save_opening.h"

#include <iostream>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "platform/store/current_store.h"
#include "state/store_binding.h"

namespace {

bool onlyLooksAtTheSave(const std::vector<std::string>& command) {
    return command.size() >= 2 && command[0] == "save" &&
           (command[1] == "dump" || command[1] == "export");
}

bool isDesktopGame(const GlobalOptions& options) {
    return options.command.empty() && !options.headless && options.scriptFile.empty();
}

}  // namespace

std::string SavePathOf(const GlobalOptions& options) {
    return options.savePath.empty() ? storage::defaultSavePath() : options.savePath;
}

int OpenSaveForRun(const GlobalOptions& options) {
    ConnectStoreToEngine();
    const std::string path = SavePathOf(options);
    const bool looking = onlyLooksAtTheSave(options.command);
    storage::SettingsStore::Opened opened =
        looking ? storage::SettingsStore::readSave(path) : storage::SettingsStore::openSave(path);
    // A save that can only be looked at is no reason to stop a look at it; one that cannot
    // be read at all is.
    if (opened.refused || (looking && !opened.problem.empty())) {
        std::cerr << opened.problem << "\n";
        if (isDesktopGame(options)) ShowDesktopNotice(options, opened.problem);
        return kExitBadInput;
    }
    storage::setCurrent(std::move(opened.store));
    return kExitOk;
}

int CloseSaveAfterRun(int code) {
    const std::string failure = storage::closeCurrent();
    if (failure.empty()) return code;
    std::cerr << "the change was not saved: " << failure << "\n";
    return code == kExitOk ? kExitNotSaved : code;
}
