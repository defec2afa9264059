#include "platform/engine/singleton.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Leaked on purpose, like the store's slot: managers may still be released while other
// globals are torn down at exit.
std::vector<void (*)()>& liveSingletons() {
    static auto* live = new std::vector<void (*)()>();
    return *live;
}

}  // namespace

void AddLiveSingleton(void (*release)()) {
    liveSingletons().push_back(release);
}

void RemoveLiveSingleton(void (*release)()) {
    auto& live = liveSingletons();
    live.erase(std::remove(live.begin(), live.end(), release), live.end());
}

void ReleaseAllSingletons() {
    auto& live = liveSingletons();
    while (!live.empty()) live.back()();
}

}  // namespace engine
