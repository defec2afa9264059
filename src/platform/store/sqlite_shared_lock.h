#pragma once

#include <sys/types.h>

#include <string>

namespace storage {

// The read lock SQLite's own readers take on a database file, held without a connection.
// While it is held, no connection of any process gets the exclusive lock that a commit in
// rollback mode, a change of journal mode, or removing a WAL needs: so a file with no WAL
// beside it cannot change under a reader that holds this lock.
//
// It is an open file description lock on a descriptor of its own, not a process lock: it
// does not merge with SQLite's locks of this process, and closing it does not drop them.
class SqliteSharedLock {
public:
    explicit SqliteSharedLock(const std::string& path);  // held() says whether it was taken
    ~SqliteSharedLock();
    SqliteSharedLock(const SqliteSharedLock&) = delete;
    SqliteSharedLock& operator=(const SqliteSharedLock&) = delete;

    bool held() const { return held_; }
    // Whether `path` names the very file that is locked (it was not replaced meanwhile).
    bool isTheFileAt(const std::string& path) const;

private:
    int fd_ = -1;
    bool held_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace storage
