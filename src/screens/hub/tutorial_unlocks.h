#pragma once

// The tutorial hints that unlock the hub's buttons, in the order the hub checks them, and
// what makes each one due. Hint k counts as shown once the saved game says so; a due hint
// not yet shown opens its picture, a shown one reveals its button.

struct TutorialUnlock {
    int k;           // the hint: its picture is popup_tuto(k + 1)
    int minWins;     // due with more than this many wins (-1: always)
    int exactWins;   // due at exactly this many wins instead (0: not used)
    bool afterLoss;  // due once a battle has been lost
};

// The checks in their order (the review requests at 65, 135 and 305 wins among them).
const TutorialUnlock* TutorialUnlocks(int& count);
bool TutorialDue(const TutorialUnlock& t, int wins, int losses);

// Duels unlock once the pub is open and the knight has more than this many wins.
inline constexpr int kDuelHint = 16;
inline constexpr int kDuelHintMinWins = 39;
// The keeping-box hint, shown once the box holds something.
inline constexpr int kKeepingBoxHint = 15;

// The button hint k opens once it has been read, and the action-point sign that goes with it
// (-1 none); FindReveal is null for a hint that opens no button.
struct HintReveal {
    int k;
    int buttonId;
    int sign;
};
const HintReveal* FindReveal(int k);
// The hints that ask for a review instead of showing a picture.
bool IsReviewHint(int k);

// The scan button's picture by the hints shown: novice, camera (hint 8), high level (hint 10).
const char* ScanButtonFile(bool cameraShown, bool highLevelShown);

// The encounter tier of a scan by the wins: 0 up to 49, 1 up to 399, 2 from 400.
int ScanTier(int wins);
