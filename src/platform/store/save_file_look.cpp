/*
 * Classifies what lies at a save's path from its file type and its first 100 bytes.
 * lookAtSaveFile() opens the path, settles the file type with fstat before reading anything, then
 * reads the header and decodes two fields of it. Exits with an error build their result through
 * with(), which leaves the other fields at their defaults. hardLinkProblem() works on such a
 * result alone and touches no file.
 */
#include "platform/store/save_file_look.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace storage {
namespace {

constexpr size_t kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr size_t kApplicationIdOffset = 68;
constexpr size_t kWriteVersionOffset = 18;

uint32_t bigEndian32(const unsigned char* bytes) {
    // Each byte is widened first, since a shift by 24 could overflow the int it would otherwise be
    // promoted to. The bytes 47 57 44 31 in hex give 0x47574431.
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

SaveFileLook with(SaveFileLook::Kind kind, std::string error) {
    SaveFileLook look;
    look.kind = kind;
    look.error = std::move(error);
    return look;
}

}  // namespace

SaveFileLook lookAtSaveFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A default result has the kind Missing. Other errors, such as a denied permission, become
        // Unreadable, so they are not taken for an absent save.
        if (errno == ENOENT) return {};
        return with(SaveFileLook::Kind::Unreadable, std::strerror(errno));
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        // Saved first because the close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return with(SaveFileLook::Kind::Unreadable, std::strerror(error));
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return with(SaveFileLook::Kind::Unreadable, "it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return with(SaveFileLook::Kind::NotAFile, "it is not a regular file");
    }
    std::array<unsigned char, kHeaderSize> header{};
    size_t got = 0;
    while (got < header.size()) {
        // A read may return less than asked, so the loop continues from got until 100 bytes are in
        // or the file ends.
        const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return with(SaveFileLook::Kind::Unreadable, std::strerror(error));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    SaveFileLook look;
    look.links = static_cast<unsigned long>(info.st_nlink);
    if (got == 0) {
        look.kind = SaveFileLook::Kind::Empty;
        return look;
    }
    // A file shorter than the header is refused even if it begins with the right 16 bytes.
    if (got < header.size() || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        look.kind = SaveFileLook::Kind::NotDatabase;
        look.error = "file is not a database";
        return look;
    }
    look.kind = SaveFileLook::Kind::Database;
    look.applicationId = bigEndian32(header.data() + kApplicationIdOffset);
    // SQLite stores 2 here for WAL mode and 1 for a rollback journal.
    look.walMode = header[kWriteVersionOffset] == 2;
    return look;
}

std::string hardLinkProblem(const SaveFileLook& look) {
    // Results that never reached the link count keep the default of 1 and so report no problem.
    if (look.links <= 1) return {};
    return "it has " + std::to_string(look.links) +
           " names (hard links), and each would keep changes the others cannot see; keep one "
           "name, or copy it with save export";
}

}  // namespace storage
