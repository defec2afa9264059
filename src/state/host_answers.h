#pragma once

#include <cstdint>
#include <string>

// The host's answers as a script or the desktop host gives them, each through the real
// native entry points with the arguments a JNI host would pass.

// The camera read `number`: the scanned number, then camera state 1.
void HostScan(int64_t number);
// The camera could not read a code (state 2) / was closed without a result (state 3).
void HostCameraFail();
void HostCameraClose();
// The game service names the player and his duel rank.
void HostMe(const std::string& name, int64_t rank);
// The game service found an opponent.
void HostOpponent(int64_t code, const std::string& name, int64_t rank);
// The store sold pack 1-4 (any other number is passed on as the host would) / failed.
void HostPurchase(int pack);
void HostPurchaseFail();
