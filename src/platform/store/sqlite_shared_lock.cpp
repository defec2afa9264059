#include "platform/store/sqlite_shared_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

// Where SQLite's unix locks sit in every database file (the defaults of os_unix.c): a shared
// lock is a read lock on some byte of this range, the exclusive lock a write lock on all of it.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kSharedFirst = kPendingByte + 2;
constexpr off_t kSharedSize = 510;

}  // namespace

SqliteSharedLock::SqliteSharedLock(const std::string& path) {
    // O_NONBLOCK: a FIFO put at the path is not waited on; it is refused below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return;
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kSharedFirst;
    lock.l_len = kSharedSize;
    held_ = fcntl(fd_, F_OFD_SETLK, &lock) == 0;
}

SqliteSharedLock::~SqliteSharedLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool SqliteSharedLock::isTheFileAt(const std::string& path) const {
    struct stat info {};
    return held_ && stat(path.c_str(), &info) == 0 && info.st_dev == device_ &&
           info.st_ino == inode_;
}

}  // namespace storage
