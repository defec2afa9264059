#pragma once

#include <map>
#include <string>

#include "platform/store/settings_store.h"

namespace storage {

// A fingerprint of a whole saved game, for telling apart the states a session passes through
// without keeping every copy: 16 hex digits of FNV-1a over each key and value in key order.
// A value's kind is part of it, so the integer 5 and the text "5" differ, and every key and
// text carries its length, so no two different saves join into the same bytes.
std::string contentsDigest(const std::map<std::string, SettingsStore::Value>& values);

}  // namespace storage
