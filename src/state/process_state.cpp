#include "state/process_state.h"

#include <cstdlib>

#include "platform/engine/director.h"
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
    // Scenes first: a scene's teardown still calls the managers it was built with, while
    // the managers hold their nodes through handles, which read empty by then.
    engine::Director::instance().reset();
    engine::ReleaseAllSingletons();
    ResetGameState();
    host::ResetHostState();
    storage::ResetStoreState();
    engine::ResetEngineState();
    srand48(kUnseededState);
}
