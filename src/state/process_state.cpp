#include "state/process_state.h"

#include <cstdlib>

#include "platform/engine/process_state.h"
#include "platform/engine/singleton.h"
#include "platform/host/host_state.h"
#include "platform/store/current_store.h"
#include "state/game_state.h"

namespace {

// srand48 with this seed gives the generator the state it has before any seeding.
constexpr long kUnseededState = 0x1234ABCD;

}  // namespace

void ResetProcess() {
    // Managers first: their destructors take their sprites off scenes that still exist.
    engine::ReleaseAllSingletons();
    ResetGameState();
    host::ResetHostState();
    storage::ResetStoreState();
    engine::ResetEngineState();
    srand48(kUnseededState);
}
