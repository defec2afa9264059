#pragma once

#include <sys/types.h>

#include <string>

namespace storage {

// Files the program writes on request (exports, screenshots, cards) and files it reads that
// a player names or leaves beside the save: an output lands whole or not at all, only ever
// on a regular file, and nothing blocks on a FIFO or a device.

// A file being written beside its target: `fd` open for writing, renamed over the target by
// commit() only when every byte is on the disk; dropped (and removed) otherwise.
class PartialFile {
public:
    // Refuses a target that exists and is not a regular file (a device, a FIFO, a folder);
    // a symbolic link is followed, so the file it names is replaced, not the link.
    // `mode` is the new file's (the umask does not loosen it).
    PartialFile(const std::string& target, mode_t mode);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }  // why not ok() or why commit failed
    int fd() const { return fd_; }
    const std::string& path() const { return partial_; }

    bool write(const void* bytes, size_t size);
    // Flushes to the disk, closes and renames over the target. False with error() set.
    bool commit();

private:
    bool fail(const std::string& what);

    std::string target_, partial_, error_;
    int fd_ = -1;
};

// Writes `bytes` whole to `target` through a PartialFile. Empty, or why not.
std::string writeWholeFile(const std::string& target, const std::string& bytes, mode_t mode);

// Opens a file for reading only if it is a regular file, never waiting on a FIFO or a
// device. -1 with `error` set otherwise.
int openRegularFile(const std::string& path, std::string& error);

// Reads a whole regular file of at most `limit` bytes. False with `error` set.
bool readRegularFile(const std::string& path, size_t limit, std::string& bytes, std::string& error);

}  // namespace storage
