/*
 * Passes every write on to an inner store and remembers it, so that WriteChangesTo can bring a
 * file up to date with few writes. `changed_` holds what was set since the last call and
 * `written_` what the file was last given, so each call must get the same file.
 */
#include "app/soak_journal.h"

#include <cassert>
#include <utility>

JournalStore::JournalStore(std::unique_ptr<storage::SettingsStore> inner)
    : inner_(std::move(inner)) {
    assert(inner_ != nullptr);
}

void JournalStore::setInt(const std::string& key, int value) {
    inner_->setInt(key, value);
    if (!everything_) changed_[key] = value;
}

void JournalStore::setString(const std::string& key, const std::string& value) {
    inner_->setString(key, value);
    if (!everything_) changed_[key] = value;
}

std::string JournalStore::importFrom(const std::string& path) {
    std::string refused = inner_->importFrom(path);
    // An import can touch any key, so single changes are no longer tracked and the next
    // WriteChangesTo writes the whole snapshot.
    if (refused.empty()) everything_ = true;
    return refused;
}

void JournalStore::WriteChangesTo(storage::SettingsStore& file) {
    auto write = [&file](const std::string& key, const Value& value) {
        if (const int* i = std::get_if<int>(&value))
            file.setInt(key, *i);
        else
            file.setString(key, std::get<std::string>(value));
    };
    if (everything_) {
        written_.clear();
        for (const auto& [key, value] : inner_->snapshot()) {
            write(key, value);
            written_.emplace(key, value);
        }
    } else {
        for (const auto& [key, value] : changed_) {
            // A key set from 5 to 7 and back to 5 between two calls is not written.
            auto [at, added] = written_.try_emplace(key, value);
            if (!added) {
                // The same kind and value as in the file (set again, or changed and back).
                if (at->second == value) continue;
                at->second = value;
            }
            write(key, value);
        }
    }
    changed_.clear();
    everything_ = false;
}
