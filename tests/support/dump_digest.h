#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/settings_store.h"
#include "platform/store/store_digest.h"

namespace testsupport {

// The digest (storage::contentsDigest) of a save as `glyphwarden save dump` prints it: JSON
// numbers are the store's integers, JSON strings its texts. Empty when the dump is not that.
inline std::string digestOfDump(const std::string& dump) {
    const nlohmann::json values = nlohmann::json::parse(dump, nullptr, false);
    if (!values.is_object()) return {};
    std::map<std::string, storage::SettingsStore::Value> contents;
    for (const auto& [key, value] : values.items()) {
        if (value.is_number_integer())
            contents[key] = value.get<int>();
        else if (value.is_string())
            contents[key] = value.get<std::string>();
        else
            return {};
    }
    return storage::contentsDigest(contents);
}

}  // namespace testsupport
