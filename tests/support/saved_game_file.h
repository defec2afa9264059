#pragma once

#include <filesystem>

#include "economy/saved_game_start.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/game_state.h"

namespace testsupport {

// What a new run of the program finds on disk: the store lets go of the save file with all
// it wrote, the records go back to their start values, and the file is opened again and
// loaded the way start-up loads it. The managers are the caller's to release first.
inline void ReloadSaveFile(const std::filesystem::path& file) {
    storage::current().sync();
    storage::setCurrent(storage::SettingsStore::inMemory());
    ResetGameState();
    storage::setCurrent(storage::SettingsStore::open(file.string()));
    LoadSavedGameAtStart();
}

}  // namespace testsupport
