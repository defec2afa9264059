#pragma once

#include <cstdint>
#include <functional>

namespace headless {

// Runs ticks as fast as the machine allows; stops early when the program ended.
// Returns the number of ticks run.
int64_t runTicks(int64_t count);

// Runs until `done` holds (checked after every tick) or `maxTicks` passed. True when done.
bool runUntil(const std::function<bool()>& done, int64_t maxTicks);

}  // namespace headless
