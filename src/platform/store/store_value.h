#pragma once

#include <string>

#include "platform/store/settings_store.h"

namespace storage {

// How a stored value reads as the other kind; both stores share these so a key reads the
// same whether the game runs on a file or on the in-memory fallback.
int storeValueAsInt(const SettingsStore::Value& value);
std::string storeValueAsString(const SettingsStore::Value& value);

// atoi's reading of decimal text (leading blanks, a sign, digits; anything else ends it),
// but clamped into the int range instead of undefined on overflow.
int leadingDecimal(const std::string& text);

}  // namespace storage
