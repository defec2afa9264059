/*
 * Writes files so that the target changes only by a rename, and reads files after checking that
 * they are regular. PartialFile creates a temporary file beside the resolved target, takes bytes
 * through write() and swaps it in with commit(); a failed step closes the descriptor, after which
 * later calls return false. writeWholeFile() runs that sequence in one call. openRegularFile()
 * hands its caller an open descriptor to close, and readRegularFile() builds on it and adds a size
 * limit.
 */
#include "platform/store/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace storage {
namespace {

namespace fs = std::filesystem;

std::string why(int error) {
    return std::strerror(error);
}

// The file a target names, through every symbolic link, so the rename replaces that file.
std::string resolvedTarget(const std::string& target) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(target, ec), ec);
    return ec ? target : resolved.string();
}

// The rename changes the folder's entries, so the folder needs its own fsync to make the new name
// survive a power loss.
void syncFolderOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // best effort: the rename is already visible
    ::close(fd);
}

}  // namespace

PartialFile::PartialFile(const std::string& target, mode_t mode) : target_(resolvedTarget(target)) {
    struct stat info {};
    if (stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        return;
    }
    // The temporary name shares the target's folder because rename cannot cross file systems.
    std::string pattern = target_ + ".partial-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = why(errno);
        return;
    }
    // From here on the destructor removes the file unless commit() clears this name.
    partial_ = name.data();
    if (fchmod(fd_, mode) != 0) fail("cannot set its mode");
}

PartialFile::~PartialFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!partial_.empty()) ::unlink(partial_.c_str());
}

bool PartialFile::fail(const std::string& what) {
    // errno is read before the close, which may overwrite it.
    error_ = what + " (" + why(errno) + ")";
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return false;
}

bool PartialFile::write(const void* bytes, size_t size) {
    if (fd_ < 0) return false;
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t n = ::write(fd_, next, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at
        // byte 4 with 6 left.
        next += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool PartialFile::commit() {
    if (fd_ < 0) return false;
    // A full disk may only show at the flush or the close; either leaves the target alone.
    if (fsync(fd_) != 0) return fail("cannot write");
    const int fd = fd_;
    // Cleared before the close so that neither fail() nor the destructor closes the same
    // descriptor number twice.
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot write");
    if (std::rename(partial_.c_str(), target_.c_str()) != 0) return fail("cannot replace it");
    partial_.clear();
    syncFolderOf(target_);
    return true;
}

std::string writeWholeFile(const std::string& target, const std::string& bytes, mode_t mode) {
    PartialFile file(target, mode);
    if (file.ok() && file.write(bytes.data(), bytes.size()) && file.commit()) return {};
    return file.error();
}

int openRegularFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = why(errno);
        return -1;
    }
    struct stat info {};
    // The check is on the open descriptor, so it describes the file that will be read even if the
    // path is replaced meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait, but they should block as usual all the same.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool readRegularFile(const std::string& path, size_t limit, std::string& bytes,
                     std::string& error) {
    const int fd = openRegularFile(path, error);
    if (fd < 0) return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = why(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // Tested before the append, so bytes never outgrows the limit: with a limit of 10, a file
        // of 10 bytes is accepted and one of 11 refused.
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            error = "it is larger than " + std::to_string(limit) + " bytes";
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace storage
