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

// Where the store says what went wrong with its file (one line each). The store knows
// nothing of the game's log, so whoever opens the saved game connects the two.
using Reporter = std::function<void(const std::string&)>;
void setReporter(Reporter reporter);
void report(const std::string& line);

// Back to how a process starts: the current store is synced and dropped (the next use makes
// a fresh in-memory one) and no reporter is connected.
void ResetStoreState();

}  // namespace storage
