#include "platform/store/current_store.h"

#include <cstdio>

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

Reporter& troubleScreenSlot() {
    static auto* slot = new Reporter();
    return *slot;
}

bool& troubleShown() {
    static bool shown = false;
    return shown;
}

uint64_t& generationSlot() {
    static uint64_t generation = 0;
    return generation;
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
    ++generationSlot();
}

std::unique_ptr<SettingsStore> releaseCurrent() {
    auto& slot = storeSlot();
    std::unique_ptr<SettingsStore> released = std::move(slot);
    if (!released) released = SettingsStore::inMemory();
    slot = SettingsStore::inMemory();
    ++generationSlot();
    return released;
}

uint64_t currentGeneration() {
    return generationSlot();
}

std::string closeCurrent() {
    auto& slot = storeSlot();
    if (!slot) return {};
    std::string failure = slot->close();
    slot = SettingsStore::inMemory();
    return failure;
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
    troubleShown() = false;
}

void setTroubleScreen(Reporter screen) {
    troubleScreenSlot() = std::move(screen);
}

void watchSaving() {
    const std::string failure = current().saveFailure();
    if (failure.empty()) {
        troubleShown() = false;
        return;
    }
    if (troubleShown()) return;
    troubleShown() = true;
    const std::string line = "saving stopped working: " + failure + "; the game keeps trying";
    report("SettingsStore: " + line);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (troubleScreenSlot()) troubleScreenSlot()(line);
}

}  // namespace storage
