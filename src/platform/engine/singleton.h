#pragma once

#include <utility>

namespace engine {

// Keeps the release of every manager alive, so a fresh process can be had in one call.
// Managers add themselves when made and leave when released.
void AddLiveSingleton(void (*release)());
void RemoveLiveSingleton(void (*release)());
// Releases every manager alive, the newest first (a manager made while building another is
// older, so it outlives the one that uses it). One that a destructor brings back is released
// in turn.
void ReleaseAllSingletons();

// The game's managers live once per process: made on first use through get_instance(),
// deleted by releaseinstance(), and made afresh by the next get_instance(). A manager derives
// from Singleton<Manager> and names it a friend, so its constructor and destructor stay
// private.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The arguments reach the constructor of a manager made by this call (the battle's
    // interface takes its scene) and are ignored once it exists.
    template <class... Args>
    static T* get_instance(Args&&... args) {
        if (instance_ == nullptr) {
            instance_ = new T(std::forward<Args>(args)...);
            AddLiveSingleton(&Singleton::releaseinstance);
        }
        return instance_;
    }

    static void releaseinstance() {
        if (instance_ == nullptr) return;
        // Cleared first: a destructor that reaches for its own manager must not get the
        // half-destroyed one.
        T* dying = instance_;
        instance_ = nullptr;
        RemoveLiveSingleton(&Singleton::releaseinstance);
        delete dying;
    }

    static bool exists() { return instance_ != nullptr; }
    static T* existing() { return instance_; }  // null while none is alive

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
