#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/store/save_lock.h"

namespace storage {

// The persistent key-value store the game keeps its whole saved state in.
//
// Every key is read into memory once when the store opens; reads never touch the disk.
// A flush inside a tick only marks the pending changes: the director commits everything
// the tick flushed as one transaction when the tick ends, so one game action lands on disk
// whole or not at all. A flush outside a tick (command line, start-up, shut-down, the
// background hook) commits at once: when it returns, the change is in the file. Commits and
// WAL checkpoints run on a writer thread so a tick never waits for the disk.
//
// A set that no flush follows stays in memory only; the next flush, in or outside a tick,
// takes it along.
//
// Each key holds either an integer or a string, whichever was set last. Reading the other
// kind converts: getString of an integer gives its decimal text ("-5"); getInt of a string
// reads its leading decimal number the way atoi does ("42abc" -> 42, "abc" -> 0), clamped
// into the int range. A key never set reads 0 and "".
//
// Thread-safe: the host may credit a purchase from its own thread. A flush from another
// thread while a tick is open joins that tick's transaction and returns once it has
// committed, so it neither splits the tick nor returns before its change is in the file.
class SettingsStore {
public:
    using Value = std::variant<int, std::string>;

    struct Opened;

    // Opens (or creates) the SQLite file at `path` for this process alone and reads every
    // key; see Opened for what happens to a file that cannot be used.
    static Opened openSave(const std::string& path,
                           std::chrono::milliseconds lockPatience = kSaveLockPatience);
    // openSave's store, whatever became of the file.
    static std::unique_ptr<SettingsStore> open(const std::string& path);
    // The save's values for looking only: no lock, nothing created or written. A missing
    // file reads as an empty save.
    static Opened readSave(const std::string& path);
    static std::unique_ptr<SettingsStore> inMemory();

    // Copies the save at `savePath` whole to `target` (replaced only once the copy is
    // complete; only a regular file is replaced). Safe while another process plays on the
    // save. Empty, or why it failed; `targetFailed` set when the copy could not be written.
    static std::string exportSave(const std::string& savePath, const std::string& target,
                                  bool* targetFailed = nullptr);

    virtual ~SettingsStore() = default;

    virtual int getInt(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void flush() = 0;

    // Ticks bracket their changes so flushes inside them commit together at the end.
    // Ticks do not nest; the thread that begins a tick ends it.
    virtual void beginTick() = 0;
    virtual void endTick() = 0;

    // Waits until every batch handed to the writer has been committed; the background and
    // exit hooks call it, and it is where WAL checkpoints may block.
    virtual void sync() = 0;

    virtual bool persistent() const = 0;  // false when running on the in-memory fallback
    virtual std::map<std::string, Value> snapshot() const = 0;
    virtual bool contains(const std::string& key) const = 0;  // set at least once
    // Rises with every set that changes a value and with every import, so a look at the
    // contents can be skipped while it stands still.
    virtual uint64_t changeCount() const = 0;

    // Why a change this store accepted has not reached the file: the latest commit failed
    // and is being retried, or the store is the fallback for a save it cannot write. Empty
    // while every flushed change is in the file, and always for a store that never had a
    // file. Call sync() first to include the latest flushes.
    virtual std::string saveFailure() const = 0;

    // Commits what was flushed (one last attempt if saving is failing), closes the file so
    // the WAL is checkpointed into it and removed, and releases the lock. Returns
    // saveFailure() as it stands after that last attempt. The store is only destroyed
    // afterwards.
    virtual std::string close() = 0;

    // Replaces the whole saved game by the save in `path` (SQLite's online backup, in one
    // step). A file that is not a whole save of ours is refused and the current save is kept.
    // Changes not yet flushed belong to the replaced game and are dropped. Empty, or why not.
    virtual std::string importFrom(const std::string& path) = 0;
};

// What became of opening a save. `store` is never null.
//  - usable: a store on the file (problem empty).
//  - the file cannot be written (read-only, a folder, a missing folder): an in-memory store
//    holding what could be read, whose saveFailure() names the problem once anything
//    changes; reported once through storage::report, `refused` false. While saving fails it
//    tries the file again after its ticks (see ReopeningStore).
//  - the file is not a whole save of ours (not a database, another program's database, a
//    failed integrity check) or another process owns it: `refused` is true, `problem` is
//    the one line to show, the store is empty and in memory, and the file is left byte for
//    byte as it was.
struct SettingsStore::Opened {
    std::unique_ptr<SettingsStore> store;
    bool refused = false;
    std::string problem;
};

// The line a second process gets while another one plays on the save.
inline constexpr const char* kSaveInUse = "the saved game is in use by another glyphwarden process";

// Where the saved game lives when no --save is given: $XDG_DATA_HOME/glyphwarden/save.db,
// falling back to ~/.local/share when the variable is unset, empty or relative. Folders it
// has to create are made with mode 0700; folders that already exist are left as they are.
std::string defaultSavePath();
// The same place, found without making any folder.
std::string defaultSavePathUnmade();

}  // namespace storage
