/*
 * Turns leaderboard and achievement requests into static calls on the host's activity class. Each
 * operation asks for availability first, then sends its calls in order through whichever bridge is
 * current. Nothing is stored here, and the availability answer is the only value that comes back.
 */
#include "platform/host/game_sharing.h"

#include <string>
#include <vector>

#include "platform/host/host_bridge.h"

namespace {

// The host expects this question before every service call, even where the answer is not
// acted on.
bool serviceAvailable() {
    return host::bridge().callBool(host::kActivityClass, "isGPGSupported", "()Z", {});
}

void callInt(const char* method, int value) {
    host::bridge().callVoid(host::kActivityClass, method, "(I)V", {host::HostArg{value}});
}

void callNoArgs(const char* method) {
    host::bridge().callVoid(host::kActivityClass, method, "()V", {});
}

}  // namespace

void GameSharing::SubmitScore(int a, int b, int c, int d) {
    serviceAvailable();
    callInt("openLeaderboard", d);
    callInt("submitScoreToLeaderboard1", a);
    callInt("submitScoreToLeaderboard2", b);
    callInt("submitScoreToLeaderboard3", c);
}

void GameSharing::SubmitInfo(double code) {
    if (!serviceAvailable()) return;
    host::bridge().callVoid(host::kActivityClass, "submitScoreToLeaderboard4", "(D)V",
                            {host::HostArg{code}});
}

void GameSharing::ShowLeaderboards(int n) {
    serviceAvailable();
    callInt("openLeaderboard", n);
    callNoArgs("openLeaderboardUI");
}

void GameSharing::UnlockAchivement(int n) {
    serviceAvailable();
    // Achievement 1 goes out as 0. The update call after it names no achievement, so this one has
    // to come first.
    callInt("openAchievement", n - 1);
    callInt("updateAchievement", 100);
}

void GameSharing::ShowAchievementsUI() {
    serviceAvailable();
    callNoArgs("showAchievements");
}
