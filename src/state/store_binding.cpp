/*
 * Hangs the settings store on the director's tick hooks and sends the store's report lines to the
 * engine log.
 */
#include "state/store_binding.h"

#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/store/current_store.h"

void ConnectStoreToEngine() {
    engine::Director::instance().setTickHooks([] { storage::current().beginTick(); },
                                              [] {
                                                  // The tick that beginTick opened is closed before
                                                  // watchSaving runs.
                                                  storage::current().endTick();
                                                  storage::watchSaving();
                                              });
    storage::setReporter([](const std::string& line) { engine::log(line); });
}
