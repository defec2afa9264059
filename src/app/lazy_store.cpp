/*
 * Opens the save in real() on the first call that needs it; the calls here that can do without one
 * just look at the pointer. The mutex keeps two threads from opening it twice.
 */
#include "app/lazy_store.h"

bool LazySettingsStore::opened() const {
    std::lock_guard<std::mutex> lock(opening_);
    return store_ != nullptr;
}

// Copies the pointer and lets go of the lock first, so a slow sync does not block other callers.
void LazySettingsStore::sync() {
    SettingsStore* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(opening_);
        store = store_.get();
    }
    if (store != nullptr) store->sync();
}

std::string LazySettingsStore::saveFailure() const {
    std::lock_guard<std::mutex> lock(opening_);
    return store_ ? store_->saveFailure() : std::string();
}

std::string LazySettingsStore::close() {
    std::lock_guard<std::mutex> lock(opening_);
    return store_ ? store_->close() : std::string();
}

storage::SettingsStore& LazySettingsStore::real() const {
    std::lock_guard<std::mutex> lock(opening_);
    if (!store_) {
        storage::SettingsStore::Opened opened = storage::SettingsStore::openSave(path_());
        if (opened.refused && refused_) refused_(opened.problem);
        store_ = std::move(opened.store);
    }
    return *store_;
}
