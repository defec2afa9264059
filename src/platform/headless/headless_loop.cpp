/*
 * Drives the director's ticks in a plain loop without pauses, until a count, a condition or the
 * director's end stops it.
 */
#include "platform/headless/headless_loop.h"

#include "platform/engine/director.h"

namespace headless {

int64_t runTicks(int64_t count) {
    auto& director = engine::Director::instance();
    int64_t ran = 0;
    for (; ran < count && !director.hasEnded(); ++ran) director.tick();
    return ran;
}

bool runUntil(const std::function<bool()>& done, int64_t maxTicks) {
    auto& director = engine::Director::instance();
    for (int64_t i = 0; i < maxTicks && !director.hasEnded(); ++i) {
        director.tick();
        if (done()) return true;
    }
    // Also gives the answer when no tick ran.
    return done();
}

}  // namespace headless
