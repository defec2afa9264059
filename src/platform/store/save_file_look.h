#pragma once

#include <cstdint>
#include <string>

namespace storage {

// The mark every save this program creates or writes carries in SQLite's header, so another
// program's database is never taken for a save. "GWD1".
inline constexpr uint32_t kSaveApplicationId = 0x47574431;

// What lies at a save's path, seen without SQLite and without blocking: a FIFO or a device
// is never opened for reading, and a database is judged by its header before any
// connection could change its journal or write a page.
struct SaveFileLook {
    enum class Kind {
        Missing,      // nothing there: a new game may be made
        Empty,        // a file of no bytes (made by the lock or a killed first start)
        Unreadable,   // a folder, no permission, a path through a file
        NotAFile,     // a FIFO, a device, a socket
        NotDatabase,  // bytes that are not an SQLite database
        Database,
    };
    Kind kind = Kind::Missing;
    uint32_t applicationId = 0;  // for a database: 0 for one made before saves were marked
    bool walMode = false;        // for a database: its pages may be in the WAL beside it
    unsigned long links = 1;     // names of a regular file (hard links)
    std::string error;           // why, for every kind but Missing, Empty and Database
};

SaveFileLook lookAtSaveFile(const std::string& path);

// Why a save with more than one name cannot be used, empty when it has one: SQLite names the
// WAL after the path, so each name would keep changes the others cannot see.
std::string hardLinkProblem(const SaveFileLook& look);

// A database of ours or one that may be (made before the mark: its schema decides).
inline bool mayBeOurs(const SaveFileLook& look) {
    return look.kind == SaveFileLook::Kind::Database &&
           (look.applicationId == kSaveApplicationId || look.applicationId == 0);
}

}  // namespace storage
