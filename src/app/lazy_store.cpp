#include "app/lazy_store.h"

bool LazySettingsStore::opened() const {
    std::lock_guard<std::mutex> lock(opening_);
    return store_ != nullptr;
}

void LazySettingsStore::sync() {
    SettingsStore* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(opening_);
        store = store_.get();
    }
    if (store != nullptr) store->sync();
}

storage::SettingsStore& LazySettingsStore::real() const {
    std::lock_guard<std::mutex> lock(opening_);
    if (!store_) store_ = storage::SettingsStore::open(path_());
    return *store_;
}
