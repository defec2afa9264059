#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/store/settings_store.h"

namespace storage {

// The settings store the saved game lives in. Before anything opened a file it is a fresh
// in-memory store, so rules can run in tests without set-up.
SettingsStore& current();
// Replaces the store; the old one is synced first so nothing it accepted is lost.
void setCurrent(std::unique_ptr<SettingsStore> store);
// Closes the store (see SettingsStore::close) and puts a fresh in-memory one in its place.
// Every way out of the program goes through here, so save.db alone holds the latest game.
// Returns why a change did not reach the file, empty when all did.
std::string closeCurrent();

// Where the store says what went wrong with its file (one line each). The store knows
// nothing of the game's log, so whoever opens the saved game connects the two.
using Reporter = std::function<void(const std::string&)>;
void setReporter(Reporter reporter);
void report(const std::string& line);

// Telling the player that saving has stopped working: once when it starts failing (the
// store keeps retrying on its own), again only after it has worked in between. The line
// goes to the log, standard error and `screen`, which a window sets to show it.
void setTroubleScreen(Reporter screen);
// Looks at the current store; the director's tick calls it.
void watchSaving();

}  // namespace storage
