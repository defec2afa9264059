#pragma once

#include <cstdint>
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
// Hands the current store over to the caller (as it is: not synced or closed, its file and
// lock kept) and puts a fresh in-memory one in its place. Until the caller hands it back
// with closeReleased, closeOnStop closes it too.
std::unique_ptr<SettingsStore> releaseCurrent();
// Closes a store releaseCurrent handed out (see SettingsStore::close) and destroys it.
std::string closeReleased(std::unique_ptr<SettingsStore> store);
// For a stop from another thread (a signal): closes the current store and any released one
// where they stand, without replacing or destroying either, so the game's thread never meets
// a store that is gone. The process is to end right after.
std::string closeOnStop();
// Counts the replacements, so a caller can tell that the store it began with is gone even
// when a new one happens to sit at the old one's address.
uint64_t currentGeneration();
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

// Back to how a process starts: the current store is synced and dropped (the next use makes
// a fresh in-memory one), no reporter is connected and no saving trouble has been shown.
void ResetStoreState();

}  // namespace storage
