/*
 * Checks a path against the save file and the three side files SQLite may put next to it.
 */
#include "app/save_family.h"

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> saveFiles(const std::string& savePath) {
    return {savePath, savePath + "-wal", savePath + "-shm", savePath + "-journal"};
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return ca == cb;
}

}  // namespace

bool IsPartOfTheSave(const std::string& file, const std::string& savePath) {
    // An empty save path means the run has no save to compare with. Without this test, the bare
    // suffixes such as `-wal` would be treated as file names in the current folder.
    if (file.empty() || savePath.empty()) return false;
    for (const fs::path& part : saveFiles(savePath))
        if (sameFile(file, part)) return true;
    return false;
}
