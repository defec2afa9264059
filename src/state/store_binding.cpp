#include "state/store_binding.h"

#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/store/current_store.h"

namespace {

std::function<void()>& tickWatcher() {
    static auto* watcher = new std::function<void()>();
    return *watcher;
}

}  // namespace

void ConnectStoreToEngine() {
    engine::Director::instance().setTickHooks([] { storage::current().beginTick(); },
                                              [] {
                                                  storage::current().endTick();
                                                  storage::watchSaving();
                                                  if (tickWatcher()) tickWatcher()();
                                              });
    storage::setReporter([](const std::string& line) { engine::log(line); });
}

void WatchEndedTicks(std::function<void()> watcher) {
    tickWatcher() = std::move(watcher);
}
