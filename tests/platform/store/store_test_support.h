#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace storetest {

using Values = std::map<std::string, storage::SettingsStore::Value>;

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// What another process would find in the save file right now, read in one transaction
// through a connection of its own. Empty when the file holds no table yet.
Values readSaveFile(const std::string& path);

std::string readBytes(const std::string& path);  // empty unless a regular file
void writeBytes(const std::string& path, const std::string& bytes);

// Lines the store reported (storage::report) since the last clearLog(), which also starts
// the recording.
std::vector<std::string> loggedLines();
void clearLog();

}  // namespace storetest
