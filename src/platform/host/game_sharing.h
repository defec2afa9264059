#pragma once

// Leaderboards and achievements of the host's game service. Every operation first asks the
// host whether the service is there; only SubmitInfo gives up when it is not, the others go
// ahead and let the host decide.
class GameSharing {
public:
    static void SubmitScore(int a, int b, int c, int d);
    static void SubmitInfo(double code);  // the duel code, as a leaderboard score
    static void ShowLeaderboards(int n);
    static void UnlockAchivement(int n);  // achievements are numbered from 1
    static void ShowAchievementsUI();
};
