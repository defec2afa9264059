#include "platform/store/current_store.h"

namespace storage {
namespace {

// Leaked on purpose: static destructors run in no fixed order, and game code may still
// touch the store while other globals are torn down.
std::unique_ptr<SettingsStore>& storeSlot() {
    static auto* slot = new std::unique_ptr<SettingsStore>();
    return *slot;
}

Reporter& reporterSlot() {
    static auto* slot = new Reporter();
    return *slot;
}

}  // namespace

SettingsStore& current() {
    auto& slot = storeSlot();
    if (!slot) slot = SettingsStore::inMemory();
    return *slot;
}

void setCurrent(std::unique_ptr<SettingsStore> store) {
    auto& slot = storeSlot();
    if (slot) slot->sync();
    slot = std::move(store);
}

void setReporter(Reporter reporter) {
    reporterSlot() = std::move(reporter);
}

void report(const std::string& line) {
    if (reporterSlot()) reporterSlot()(line);
}

void ResetStoreState() {
    setCurrent(nullptr);
    reporterSlot() = nullptr;
}

}  // namespace storage
