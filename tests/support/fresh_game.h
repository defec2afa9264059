#pragma once

#include <cstdint>
#include <cstdlib>

#include "app/screen_registry.h"
#include "platform/engine/clock.h"
#include "platform/host/host_bridge.h"
#include "state/process_state.h"

namespace testsupport {

// The process as it is when the game starts (fresh records, no managers, an empty in-memory
// store, no scene, an empty event log, no textures, English), with a clock fixed at `now`,
// `host` answering the host calls, the draws seeded with `seed` and every screen registered.
inline void startFreshGame(host::HostBridge* host, int64_t now, long seed = 1) {
    ResetProcess();
    RegisterScreens();
    engine::WallClock::instance().setFixed(now);
    host::setBridge(host);
    srand48(seed);
}

// Drops every scene, manager and record the game made, so the next test starts from nothing.
inline void endFreshGame() {
    ResetProcess();
}

}  // namespace testsupport
