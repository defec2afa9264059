/*
 * Walks from the folder to its manifest.txt to the files listed there, and stops at the first gap
 * with one line in `error`. On success `error` is left as it was.
 */
#include "app/asset_check.h"

#include <filesystem>
#include <fstream>

#include "app/echo_word.h"

namespace {

constexpr const char* kHowToFix = " (build the assets, or name their folder with --assets DIR)";

}  // namespace

bool AssetFolderComplete(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    // With an error_code the filesystem queries return false instead of throwing, so a path that
    // cannot be examined is reported as missing.
    std::error_code ec;
    const fs::path root(folder);
    const std::string named = "the asset folder " + EchoWord(folder);
    if (!fs::is_directory(root, ec)) {
        error = named + " is missing" + kHowToFix;
        return false;
    }
    std::ifstream manifest(root / "manifest.txt");
    if (!manifest) {
        error = named + " is incomplete: it has no manifest.txt" + kHowToFix;
        return false;
    }
    // manifest.txt: one "NAME SIZE" line per generated file.
    std::string name, size;
    int files = 0;
    while (manifest >> name >> size) {
        ++files;
        if (!fs::is_regular_file(root / name, ec)) {
            error = named + " is incomplete: " + EchoWord(name) + " is missing" + kHowToFix;
            return false;
        }
    }
    // An empty manifest never enters the loop and would otherwise pass as complete.
    if (files == 0) {
        error = named + " is incomplete: its manifest.txt lists no files" + kHowToFix;
        return false;
    }
    return true;
}
