#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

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

    // Opens (or creates) the SQLite file at `path` and reads every key. A file that cannot be
    // opened or is not a database of ours is reported once (log and standard error) and the
    // store falls back to a fresh in-memory store, leaving the damaged file untouched. A file
    // the process may only read is reported the same way; its values are kept in memory so
    // the saved game still shows, but nothing is written back.
    static std::unique_ptr<SettingsStore> open(const std::string& path);
    static std::unique_ptr<SettingsStore> inMemory();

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
};

// Where the saved game lives when no --save is given: $XDG_DATA_HOME/glyphwarden/save.db,
// falling back to ~/.local/share when the variable is unset, empty or relative. Folders it
// has to create are made with mode 0700; folders that already exist are left as they are.
std::string defaultSavePath();

}  // namespace storage
