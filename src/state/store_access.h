#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

// The few store and clock calls DataManager is made of, so each of its operations reads as
// the value it moves. Writes do not flush: an operation flushes once when it is done.
namespace store_access {

inline int ReadInt(const std::string& key) {
    return storage::current().getInt(key);
}
inline std::string ReadText(const std::string& key) {
    return storage::current().getString(key);
}
inline void WriteInt(const std::string& key, int value) {
    storage::current().setInt(key, value);
}
inline void WriteText(const std::string& key, const std::string& value) {
    storage::current().setString(key, value);
}
inline bool HasKey(const std::string& key) {
    return storage::current().contains(key);
}
inline void Flush() {
    storage::current().flush();
}

inline int64_t Now() {
    return engine::WallClock::instance().now();
}

}  // namespace store_access
