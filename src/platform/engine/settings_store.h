#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store the game keeps its whole saved state in.
//
// Every key is read into memory once when the store opens; reads never touch the disk.
// A flush inside a tick only marks the pending changes: the director commits everything
// the tick changed as one transaction when the tick ends, so one game action lands on disk
// whole or not at all. A flush outside a tick (command line, start-up, shut-down, the
// background hook) commits at once. Commits and WAL checkpoints run on a writer thread so a
// tick never waits for the disk.
//
// Thread-safe: the host may credit a purchase from its own thread.
class SettingsStore {
public:
    using Value = std::variant<int, std::string>;

    // Opens (or creates) the SQLite file at `path`. A file that cannot be opened or is not a
    // database is reported once (log and standard error) and the store falls back to memory
    // only, leaving the damaged file untouched.
    static std::unique_ptr<SettingsStore> open(const std::string& path);
    static std::unique_ptr<SettingsStore> inMemory();

    virtual ~SettingsStore() = default;

    virtual int getInt(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void flush() = 0;

    // Ticks bracket their changes so flushes inside them commit together at the end.
    virtual void beginTick() = 0;
    virtual void endTick() = 0;

    // Waits until every committed batch is on disk; the background and exit hooks call it,
    // and it is where WAL checkpoints may block.
    virtual void sync() = 0;

    virtual bool persistent() const = 0;  // false when running on the in-memory fallback
    virtual std::map<std::string, Value> snapshot() const = 0;
};

// Where the saved game lives when no --save is given: $XDG_DATA_HOME/glyphwarden/save.db,
// falling back to ~/.local/share when the variable is unset, empty or relative. The folder
// is created with mode 0700.
std::string defaultSavePath();

}  // namespace engine
