/*
 * Decides how long each status lasts and ends the timed ones. LifeOf and HealLife turn a mark and
 * the battle speed into a StatusLife through its three factories; the owner then feeds that life
 * walks or seconds until ended() is true.
 */
#include "battle/status_life.h"

#include <algorithm>

#include "platform/engine/action.h"

namespace {

// Walks at speed 1.
constexpr int kHealWalks = 60;
constexpr int kStunWalks = 180;
constexpr int kFireWalks = 300;
constexpr int kPoisonWalks = 180;
constexpr int kStunPropertyWalks = 120;
// Six turning pulses, faster with the battle.
constexpr double kFreezeSeconds = 6.0;
// Six blinks of 0.6 s, whatever the battle's speed.
constexpr double kBlinkSeconds = 3.6;

// Keeps the divisors below at 1 or more.
float Speed(float speed) {
    return speed >= 1.0f ? speed : 1.0f;
}

StatusLife Cycle(int walksAtSpeed1, float speed) {
    // The speed loses its fraction before the division: 300 walks become 150 at speed 2 and also
    // at 2.5.
    return StatusLife::Walks(std::max(1, walksAtSpeed1 / static_cast<int>(Speed(speed))));
}

}  // namespace

StatusLife StatusLife::Walks(int limit) {
    return StatusLife(Count::Walks, limit, 0);
}

StatusLife StatusLife::Seconds(double duration) {
    return StatusLife(Count::Seconds, 0, duration);
}

StatusLife StatusLife::Endless() {
    return StatusLife(Count::Never, 0, 0);
}

void StatusLife::Spend(double seconds) {
    // Summed and compared as the engine times the picture's actions, so both end together.
    elapsed_ += seconds;
    // The tolerance lets a sum that rounding left just short of the duration still end on this
    // frame.
    if (elapsed_ + engine::kTimeEpsilon >= duration_) ended_ = true;
}

StatusLife LifeOf(StatusMark mark, float speed) {
    switch (mark) {
        case StatusMark::Stun:
            return Cycle(kStunWalks, speed);
        case StatusMark::FireMagic:
        case StatusMark::FireBreath:
        case StatusMark::FireProperty:
            return Cycle(kFireWalks, speed);
        case StatusMark::PoisonBreath:
        case StatusMark::PoisonProperty:
            return Cycle(kPoisonWalks, speed);
        case StatusMark::StunProperty:
            return Cycle(kStunPropertyWalks, speed);
        case StatusMark::IceMagic:
        case StatusMark::IceBreath:
            // The freeze uses the exact speed: 6 s become 2.4 s at 2.5.
            return StatusLife::Seconds(kFreezeSeconds / static_cast<double>(Speed(speed)));
        case StatusMark::GuardBreak:
        case StatusMark::Curse:
            return StatusLife::Seconds(kBlinkSeconds);
        // These marks get a life that neither walks nor seconds can end.
        case StatusMark::IceProperty:
        case StatusMark::None:
            break;
    }
    return StatusLife::Endless();
}

StatusLife HealLife(float speed) {
    return Cycle(kHealWalks, speed);
}
