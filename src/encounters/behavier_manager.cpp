/*
 * Turns state codes, timers and chances into factors or yes/no answers that the caller applies.
 * Every random answer goes through PercentDraw, which advances the shared lrand48 sequence by one
 * step, so adding, dropping or reordering rolls changes the results that follow.
 */
#include "encounters/behavier_manager.h"

#include <cstdlib>

namespace {

// One draw of the game's generator as a percentage 0-99.
int PercentDraw() {
    // lrand48 is never negative, so the remainder needs no sign correction.
    return static_cast<int>(lrand48() % 100);
}

}  // namespace

bool BehavierManager::CriticalCheck(int chance) const {
    // A chance of 20 hits on the draws 0-19, which is why the comparison is strict.
    return PercentDraw() < chance;
}

int BehavierManager::Cri_AccelCriCheck(int m) const {
    return m == 1 ? 2 : 1;
}
int BehavierManager::Cri_AccelCheck(int t) const {
    return t > 0 ? 2 : 1;
}
int BehavierManager::Cri_StunCheck(int t) const {
    return t > 0 ? 0 : 1;
}
int BehavierManager::Cri_PushCheck(int m) const {
    return m == 1 ? 2 : 1;
}
int BehavierManager::Cri_DeArmorCheck(int t) const {
    return t > 0 ? 0 : 1;
}
int BehavierManager::Cri_DeWeaponCheck(int t) const {
    return t > 0 ? 2 : 1;
}
int BehavierManager::Cri_FreezeCheck(int t) const {
    return t > 0 ? 2 : 1;
}

bool BehavierManager::Pro_Freeze() const {
    return PercentDraw() < 20;
}
bool BehavierManager::Pro_Fire() const {
    return PercentDraw() < 40;
}
bool BehavierManager::Pro_Poison() const {
    return PercentDraw() < 20;
}
bool BehavierManager::Pro_Stun() const {
    return PercentDraw() < 30;
}

double BehavierManager::Pro_Strong(int property) const {
    // A property that does not match gives the neutral 1.0, so ApplyBossProperty can multiply by
    // all three factors without testing first.
    return property == kPropertyStrong ? 1.2 : 1.0;
}
double BehavierManager::Pro_Critical(int property) const {
    return property == kPropertyCritical ? 1.1 : 1.0;
}
double BehavierManager::Pro_Fast(int property) const {
    return property == kPropertyFast ? 1.05 : 1.0;
}

float BehavierManager::Daily_GoldCheck(int kind, float factor) const {
    return kind == kDailyGold ? factor : 1.0f;
}
float BehavierManager::Daily_ExpCheck(int kind, float factor) const {
    return kind == kDailyExp ? factor : 1.0f;
}
float BehavierManager::Daily_AttackCheck(int kind, float factor) const {
    return kind == kDailyAttack ? factor : 1.0f;
}
