/*
 * Holds the process's current store and replaces, hands out or closes it. One mutex covers each
 * replacement and close, so a stop on another thread waits until the one under way is finished. A
 * store handed out stays known by a bare, non-owning pointer until closeReleased gets it back.
 * Saving trouble is tracked apart from this, by a flag that watchSaving raises and lowers.
 */
#include "platform/store/current_store.h"

#include <cstdio>
#include <mutex>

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

// Held while a store is closed or dropped, so a stop from another thread never closes one
// that is being destroyed.
std::mutex& closingMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

SettingsStore*& releasedSlot() {
    static SettingsStore* released = nullptr;
    return released;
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
    std::lock_guard guard(closingMutex());
    auto& slot = storeSlot();
    // Must come before the assignment, which destroys the old store. A null `store` leaves the
    // slot empty until current() fills it.
    if (slot) slot->sync();
    slot = std::move(store);
    ++generationSlot();
}

std::unique_ptr<SettingsStore> releaseCurrent() {
    std::lock_guard guard(closingMutex());
    auto& slot = storeSlot();
    std::unique_ptr<SettingsStore> released = std::move(slot);
    // With no store made yet, the caller still gets a usable one rather than null.
    if (!released) released = SettingsStore::inMemory();
    slot = SettingsStore::inMemory();
    ++generationSlot();
    releasedSlot() = released.get();
    return released;
}

std::string closeReleased(std::unique_ptr<SettingsStore> store) {
    std::lock_guard guard(closingMutex());
    // Forgotten before the store dies, or a later closeOnStop would follow a dangling pointer. The
    // comparison leaves the pointer alone when it belongs to another store.
    if (releasedSlot() == store.get()) releasedSlot() = nullptr;
    return store ? store->close() : std::string();
}

std::string closeOnStop() {
    std::lock_guard guard(closingMutex());
    std::string failure;
    for (SettingsStore* store : {storeSlot().get(), releasedSlot()}) {
        if (!store) continue;
        const std::string why = store->close();
        // Keeps the first failure, yet the loop goes on to close the second store.
        if (failure.empty()) failure = why;
    }
    return failure;
}

uint64_t currentGeneration() {
    return generationSlot();
}

std::string closeCurrent() {
    std::lock_guard guard(closingMutex());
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

// The flag lets one message out per outage: if ticks 1 and 2 fail, 3 works and 4 fails, messages
// go out at 1 and 4. A reason that changes within an outage is not announced again.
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
