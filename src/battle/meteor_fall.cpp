#include "battle/meteor_fall.h"

#include "platform/engine/action.h"

void MeteorFall::Drop(float x, float top) {
    phase_ = Phase::Falling;
    x_ = x;
    y_ = top;
    blast_elapsed_ = 0;
}

bool MeteorFall::Fall() {
    if (phase_ == Phase::None) return false;
    y_ -= kFall;
    if (phase_ != Phase::Falling || y_ >= kGround) return false;
    phase_ = Phase::Blasting;
    blast_elapsed_ = 0;
    return true;
}

bool MeteorFall::Spend(double seconds) {
    // Summed and compared as the engine times its actions, so the blast's picture and its
    // end fall on the same frame.
    blast_elapsed_ += seconds;
    if (blast_elapsed_ + engine::kTimeEpsilon < kBlastSeconds) return false;
    Clear();
    return true;
}

void MeteorFall::Clear() {
    phase_ = Phase::None;
    blast_elapsed_ = 0;
}
