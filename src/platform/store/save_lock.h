#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace storage {

// The advisory lock that makes one process the only owner of a save file for as long as it
// has the file open. Two glyphwarden processes writing one save would each keep their own
// picture of it in memory and overwrite each other's changes; with the lock the second one
// waits for the first and, if it does not finish soon, gives up before reading anything.
//
// The lock is flock(2) on the save file itself, so it leaves nothing beside the file and
// the kernel drops it when the process dies however it dies. flock and SQLite's own POSIX
// locks do not see each other. Within one process stores on the same file share one lock,
// so a store can be reopened before the old one is gone.
class SaveLock {
public:
    enum class Result { Locked, InUse, NoFile };

    // Waits up to `patience` for the lock. NoFile when the path cannot be opened as a file
    // (a folder, a missing folder, no permission): the store's own open says why. A path
    // that does not exist yet is created empty, as SQLite would create it, when `create`.
    static Result acquire(const std::string& path, std::chrono::milliseconds patience,
                          std::unique_ptr<SaveLock>& out, bool create = true);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    struct Entry;  // one locked file of this process

private:
    static bool join(std::pair<dev_t, ino_t> file, std::unique_ptr<SaveLock>& out);
    explicit SaveLock(Entry* entry) : entry_(entry) {}
    Entry* entry_;
};

// How long a second process waits for the save before giving up.
inline constexpr std::chrono::milliseconds kSaveLockPatience{5000};

}  // namespace storage
