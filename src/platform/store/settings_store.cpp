/*
 * Turns a save path into a store, choosing its kind by what opening the file reports. A usable
 * file gets a store that writes to it; one that cannot be written gets a fallback holding whatever
 * values were read; a refused one gets an empty store in memory. Opening takes the process lock
 * before touching the file, while looking and exporting go ahead without it. Problems come back as
 * one line of text rather than as exceptions or a null store.
 */
#include "platform/store/settings_store.h"

#include "platform/store/current_store.h"
#include "platform/store/memory_store.h"
#include "platform/store/reopening_store.h"
#include "platform/store/sqlite_file.h"
#include "platform/store/sqlite_store.h"

namespace storage {
namespace {

// Meant for problems that refusesTheFile accepts: the last return takes whatever is neither
// Damaged nor HardLinked, so a CannotOpen passed here would be worded as a foreign file.
std::string refusalOf(const std::string& path, const SqliteFile::Opened& opened) {
    if (opened.problem == FileProblem::Damaged)
        return "the saved game \"" + path + "\" is damaged (" + opened.error +
               "); it was left as it is";
    if (opened.problem == FileProblem::HardLinked)
        return "the saved game \"" + path + "\" cannot be used: " + opened.error +
               "; it was left as it is";
    return "\"" + path + "\" is not a glyphwarden saved game (" + opened.error +
           "); it was left as it is";
}

// CannotOpen and ReadOnly are left out on purpose: they lead to a fallback store, not a refusal.
bool refusesTheFile(FileProblem problem) {
    return problem == FileProblem::NotOurs || problem == FileProblem::Damaged ||
           problem == FileProblem::HardLinked;
}

SettingsStore::Opened refused(std::string problem) {
    SettingsStore::Opened result;
    result.store = std::make_unique<MemoryStore>();
    result.refused = true;
    result.problem = std::move(problem);
    report("SettingsStore: " + result.problem);
    return result;
}

}  // namespace

SettingsStore::Opened SettingsStore::openSave(const std::string& path,
                                              std::chrono::milliseconds lockPatience) {
    // The lock comes first: nothing of the file is read before this process owns it, so a
    // second process can neither see a half-written save nor write over the first one's.
    std::unique_ptr<SaveLock> lock;
    // Only InUse stops here; any other result goes on to open the file. An empty path skips the
    // lock, and SqliteFile::open then answers CannotOpen with "no file name".
    if (!path.empty() && SaveLock::acquire(path, lockPatience, lock) == SaveLock::Result::InUse)
        return refused(kSaveInUse);

    SqliteFile::Opened opened = SqliteFile::open(path);
    if (opened.file) {
        Opened result;
        // The lock moves into the store along with the file; on the other paths it ends with this
        // function.
        result.store = std::make_unique<SqliteStore>(std::move(opened.file),
                                                     std::move(opened.values), std::move(lock));
        return result;
    }
    if (refusesTheFile(opened.problem)) return refused(refusalOf(path, opened));

    // The game goes on without saving rather than refusing to start; every change it makes
    // says that it was not kept.
    const std::string why = "cannot save to \"" + path + "\" (" + opened.error + ")";
    report("SettingsStore: " + why + "; changes will not be kept");
    Opened result;
    // Without a path there is nothing to try again, so a plain memory store is enough.
    if (path.empty())
        result.store = std::make_unique<MemoryStore>(std::move(opened.values), why);
    else
        result.store = std::make_unique<ReopeningStore>(path, std::move(opened.values), why);
    result.problem = why;
    return result;
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
    return openSave(path).store;
}

SettingsStore::Opened SettingsStore::readSave(const std::string& path) {
    std::unique_ptr<SaveLock> lock;
    // Zero patience means a running game is not waited for. Ownership only decides whether
    // SqliteFile::read connects writable, which lets closing remove the WAL.
    const bool owner = !path.empty() && SaveLock::acquire(path, std::chrono::milliseconds(0), lock,
                                                          false) == SaveLock::Result::Locked;
    SqliteFile::Opened opened = SqliteFile::read(path, owner);
    if (refusesTheFile(opened.problem)) return refused(refusalOf(path, opened));
    Opened result;
    // A missing file reports None, so it yields an empty store and no problem.
    if (opened.problem != FileProblem::None)
        result.problem = "cannot read \"" + path + "\" (" + opened.error + ")";
    result.store = std::make_unique<MemoryStore>(std::move(opened.values), result.problem);
    return result;
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::make_unique<MemoryStore>();
}

std::string SettingsStore::exportSave(const std::string& savePath, const std::string& target,
                                      bool* targetFailed) {
    std::unique_ptr<SaveLock> lock;
    const bool owner = !savePath.empty() &&
                       SaveLock::acquire(savePath, std::chrono::milliseconds(0), lock, false) ==
                           SaveLock::Result::Locked;
    bool failedToWrite = false;
    std::string failure = SqliteFile::exportTo(savePath, target, owner, failedToWrite);
    // Stays false when the save itself was missing or unreadable, so a caller can tell a bad
    // source from a bad target.
    if (targetFailed) *targetFailed = failedToWrite;
    return failure;
}

}  // namespace storage
