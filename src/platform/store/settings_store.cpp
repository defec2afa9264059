#include "platform/store/settings_store.h"

#include <cstdio>

#include "platform/store/current_store.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_file.h"
#include "platform/store/sqlite_store.h"

namespace storage {

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
    SqliteFile::Opened opened = SqliteFile::open(path);
    if (opened.file) {
        return std::make_unique<SqliteStore>(std::move(opened.file), std::move(opened.values));
    }
    // The game goes on without saving rather than refusing to start, and the file is left
    // exactly as found so whatever is in it can still be rescued.
    const std::string message = "SettingsStore: cannot save to \"" + path + "\" (" + opened.error +
                                "); changes will not be kept";
    report(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    return std::make_unique<MemoryStore>(std::move(opened.values));
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::make_unique<MemoryStore>();
}

}  // namespace storage
