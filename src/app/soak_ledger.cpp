/*
 * Counts items as a multiset and reports where two such counts differ. ItemsOwnedNow builds one
 * from the global records of the bag, the box and the forges, and LedgerDifference sets it against
 * the ledger the caller kept by Add and Remove.
 */
#include "app/soak_ledger.h"

#include "state/data_manager.h"

namespace {

// Caps the report, so a badly wrong ledger still gives a short text.
constexpr int kNamedDifferences = 4;

}  // namespace

ItemKey KeyOf(const ItemRecord& item) {
    return {item.kind, item.row, item.property, item.enhance};
}

std::string ItemKeyText(const ItemKey& key) {
    return std::to_string(key.kind) + ":" + std::to_string(key.row) + ":" +
           std::to_string(key.property) + "+" + std::to_string(key.enhance);
}

bool ItemLedger::Remove(const ItemKey& key) {
    const auto it = counts_.find(key);
    if (it == counts_.end()) return false;
    // A count that reaches zero is erased, so counts() lists just items that are held.
    if (--it->second == 0) counts_.erase(it);
    return true;
}

int ItemLedger::Count(const ItemKey& key) const {
    const auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second;
}

int ItemLedger::Total() const {
    int n = 0;
    for (const auto& [key, count] : counts_) n += count;
    return n;
}

ItemLedger ItemsOwnedNow() {
    ItemLedger owned;
    // Kind 0 marks an empty record.
    for (const ItemRecord& item : itemi_info)
        if (item.kind != 0) owned.Add(KeyOf(item));
    for (const ItemRecord& item : items_info)
        if (item.kind != 0) owned.Add(KeyOf(item));
    DataManager* data = DataManager::get_instance();
    for (int kind = 1; kind <= kForgeJobs; ++kind) {
        // Loads the saved job first; otherwise the record below could be out of date.
        data->StrItemLoad(kind);
        const ForgeJob& job = itemstr_info[kind - 1];
        // A result enhancement of 0 means that forge has no job.
        if (job.result_enhance != 0) owned.Add({kind, job.row, job.property, job.result_enhance});
    }
    return owned;
}

std::string LedgerDifference(const ItemLedger& expected, const ItemLedger& actual) {
    std::string text;
    int named = 0;
    auto name = [&](const char* what, const ItemKey& key, int n) {
        // Differences past the fourth are dropped without a note.
        if (named++ >= kNamedDifferences) return;
        if (!text.empty()) text += ", ";
        text += std::string(what) + " " + ItemKeyText(key) + " x" + std::to_string(n);
    };
    for (const auto& [key, count] : expected.counts())
        if (const int have = actual.Count(key); have < count) name("missing", key, count - have);
    for (const auto& [key, count] : actual.counts())
        if (const int want = expected.Count(key); want < count) name("extra", key, count - want);
    return text;
}
