#include "platform/store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace storage {

struct SaveLock::Entry {
    int fd = -1;
    int users = 0;
    std::pair<dev_t, ino_t> file;
};

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(50);

std::mutex& registryMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

// The locks this process holds, by file identity, so a second store on the same file joins
// the lock instead of waiting for itself.
std::map<std::pair<dev_t, ino_t>, SaveLock::Entry*>& registry() {
    static auto* held = new std::map<std::pair<dev_t, ino_t>, SaveLock::Entry*>();
    return *held;
}

int openForLocking(const std::string& path, bool create) {
    // O_NOFOLLOW is not used: a save reached through a symbolic link is still a save.
    // O_NONBLOCK: a FIFO in the save's place must not hold the program before it is refused.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool SaveLock::join(std::pair<dev_t, ino_t> file, std::unique_ptr<SaveLock>& out) {
    std::lock_guard guard(registryMutex());
    auto found = registry().find(file);
    if (found == registry().end()) return false;
    ++found->second->users;
    out.reset(new SaveLock(found->second));
    return true;
}

SaveLock::Result SaveLock::acquire(const std::string& path, std::chrono::milliseconds patience,
                                   std::unique_ptr<SaveLock>& out, bool create) {
    // A file this process has locked already is joined without opening it again: closing a
    // second descriptor would also drop SQLite's POSIX locks on it.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && join({info.st_dev, info.st_ino}, out))
        return Result::Locked;
    const int fd = openForLocking(path, create);
    if (fd < 0) return Result::NoFile;
    fstat(fd, &info);
    const std::pair<dev_t, ino_t> file{info.st_dev, info.st_ino};
    // Another thread created and locked it meanwhile; the descriptor is kept open for the
    // reason above.
    if (join(file, out)) return Result::Locked;
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUpAt) {
            ::close(fd);
            return Result::InUse;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    auto* entry = new Entry{fd, 1, file};
    {
        std::lock_guard guard(registryMutex());
        registry()[file] = entry;
    }
    out.reset(new SaveLock(entry));
    return Result::Locked;
}

SaveLock::~SaveLock() {
    std::lock_guard guard(registryMutex());
    if (--entry_->users > 0) return;
    registry().erase(entry_->file);
    // The store's connection is closed by now, so closing this descriptor cannot take
    // SQLite's locks with it.
    ::close(entry_->fd);
    delete entry_;
}

}  // namespace storage
