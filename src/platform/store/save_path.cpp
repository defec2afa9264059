#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace storage {
namespace {

// Only an absolute path counts: a relative one would move the save with the working folder.
bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (isAbsolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        isAbsolute(found->pw_dir)) {
        return found->pw_dir;
    }
    return ".";  // no home at all: the working folder is the only place left
}

// Like `mkdir -p` with mode 0700, which the umask cannot loosen or tighten. Failures are left
// to the store's open, which reports them.
void makePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) == 0) {
            chmod(partial.c_str(), 0700);
        } else if (errno != EEXIST) {
            return;
        }
    }
}

}  // namespace

std::string defaultSavePathUnmade() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base =
        isAbsolute(dataHome) ? std::filesystem::path(dataHome) : homeFolder() / ".local" / "share";
    return (base / "glyphwarden" / "save.db").string();
}

std::string defaultSavePath() {
    const std::string path = defaultSavePathUnmade();
    makePrivateFolders(std::filesystem::path(path).parent_path());
    return path;
}

}  // namespace storage
