#pragma once

#include "app/script.h"

// The saved game as a crash test follows it. With GW_SAVE_DIGESTS=1 in the environment a
// headless run writes the digest of the store's contents (storage::contentsDigest) into the
// log as "TICK store DIGEST" after every change of state: at the end of every tick, once the
// tick's changes have gone to the writer, and after every script line that runs between
// ticks (host answers, the foreground hook). Where everything so far is known to be in the
// file (after start-up, the background hook and the end of the run) the line is
// "TICK store synced DIGEST". A process killed at any moment must leave a save equal to one
// of the logged states or the one just after them, no older than the last synced one.
// Off unless asked for.
bool SaveDigestsWanted();

// Logs the state start-up left, then watches every tick and the hooks' lines.
void StartSaveDigestLog(ScriptHooks& hooks);

// For the end of the run, once the store has been synced.
void LogSyncedSaveDigest();
