// A store laid over a shared saved game reads, changes and snapshots as an in-memory store
// holding that save would, and leaves the save itself as it was.
#include "platform/store/layered_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using storage::LayeredStore;
using storage::SettingsStore;

// The save is shared and const, so several stores can lie over one copy. "42x" is a text with
// leading digits, there to compare how both stores read it as a number.
std::shared_ptr<const LayeredStore::Values> Base() {
    return std::make_shared<const LayeredStore::Values>(LayeredStore::Values{
        {"gold", 120}, {"name", std::string("Hero")}, {"digits", std::string("42x")}});
}

// get_if returns null for a text, which sends that value to setString, so each value keeps its
// kind.
std::unique_ptr<SettingsStore> MemoryHolding(const LayeredStore::Values& values) {
    auto store = SettingsStore::inMemory();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store->setInt(key, *i);
        else
            store->setString(key, std::get<std::string>(value));
    }
    return store;
}

// change takes the base class, so one function can be run on both the layered and the in-memory
// store.
struct Step {
    const char* what;
    std::function<void(SettingsStore&)> change;
};

TEST(LayeredStore, ReadsCountsAndSnapshotsAsAMemoryStoreHoldingItsBase) {
    const auto base = Base();
    LayeredStore layered(base);
    const auto memory = MemoryHolding(*base);
    // Filling the memory store already raised its count, while the layered one starts at 0. Only
    // the rise from here on can be compared.
    const uint64_t memoryStart = memory->changeCount();
    const std::vector<std::string> keys = {"gold", "name", "digits", "level", "missing"};
    // The steps build on each other: gold goes from 120 to 75 to "9 lives", and name from "Hero"
    // to 7 and back.
    const std::vector<Step> steps = {
        {"nothing", [](SettingsStore&) {}},
        {"a base value set again", [](SettingsStore& s) { s.setInt("gold", 120); }},
        {"a base value changed", [](SettingsStore& s) { s.setInt("gold", 75); }},
        {"a new key", [](SettingsStore& s) { s.setInt("level", 3); }},
        {"a number becomes a text", [](SettingsStore& s) { s.setString("gold", "9 lives"); }},
        {"a text becomes a number", [](SettingsStore& s) { s.setInt("name", 7); }},
        {"changed back to the base", [](SettingsStore& s) { s.setString("name", "Hero"); }},
        {"the same digits as the other kind", [](SettingsStore& s) { s.setInt("level", 3); }},
        {"a new key set twice",
         [](SettingsStore& s) {
             s.setString("missing", "a");
             s.setString("missing", "a");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(layered);
        step.change(*memory);
        // "missing" is not set before the last step, so until then it compares what both stores
        // answer for an absent key.
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            EXPECT_EQ(layered.getInt(key), memory->getInt(key));
            EXPECT_EQ(layered.getString(key), memory->getString(key));
            EXPECT_EQ(layered.contains(key), memory->contains(key));
        }
        EXPECT_EQ(layered.changeCount(), memory->changeCount() - memoryStart);
        EXPECT_EQ(layered.snapshot(), memory->snapshot());
    }
    // The loop only shows that the two stores agree. These fixed values catch both being wrong in
    // the same way.
    EXPECT_EQ(layered.getString("digits"), "42x");
    EXPECT_EQ(layered.getInt("digits"), 42);
    EXPECT_FALSE(layered.persistent());
    EXPECT_EQ(layered.saveFailure(), "");
    EXPECT_EQ(layered.importFrom("/tmp/anything.db"), memory->importFrom("/tmp/anything.db"));
}

TEST(LayeredStore, TheBaseStaysAsItWasForEveryStoreOverIt) {
    const auto base = Base();
    // A full copy of the map, not another pointer to it, so a change made through the shared base
    // would show in the comparison.
    const LayeredStore::Values before = *base;
    LayeredStore first(base);
    first.setInt("gold", 1);
    first.setInt("level", 9);
    // Made after the first store's changes, so it would see gold as 1 or find level if they had
    // reached the base.
    LayeredStore second(base);
    EXPECT_EQ(second.getInt("gold"), 120);
    EXPECT_FALSE(second.contains("level"));
    EXPECT_EQ(second.changeCount(), 0u);
    EXPECT_EQ(*base, before);
    EXPECT_EQ(first.getInt("gold"), 1);
}

}  // namespace
