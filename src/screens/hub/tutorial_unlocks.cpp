/*
 * Keeps the tutorial's rules as two constant tables, one for when a hint falls due and one for the
 * button it opens, with small lookups over them. Nothing here remembers which hints were shown;
 * the caller passes in wins, losses and flags.
 */
#include "screens/hub/tutorial_unlocks.h"

#include <iterator>

#include "screens/hub/hub_layout.h"

namespace {

// Several hints may open one button, as 0, 8 and 10 do with the scan button. Hints without a row,
// such as 12 to 15, make FindReveal return null.
constexpr HintReveal kReveals[] = {
    {0, kScanButton, kScanSign},
    {1, kEquipmentButton, -1},
    {2, kRandomDungeonButton, kDungeonSign},
    {3, kArmourForgeButton, -1},
    {4, kWeaponForgeButton, -1},
    {5, kHelmetForgeButton, -1},
    {6, kShopButton, -1},
    {7, kCollectionsButton, -1},
    {8, kScanButton, kScanSign},
    {9, kCampaignButton, kCampaignSign},
    {10, kScanButton, kScanSign},
    {11, kPubButton, -1},
    {16, kDuelButton, -1},
};

// The order is that of checking, not of k. The third column, when not 0, overrides the second.
constexpr TutorialUnlock kUnlocks[] = {
    {11, -1, 0, true},   // pub
    {0, -1, 0, false},   // scan
    {1, 0, 0, false},    // equipment
    {2, 1, 0, false},    // random dungeon
    {3, 2, 0, false},    // armour forge
    {4, 4, 0, false},    // weapon forge
    {5, 7, 0, false},    // helmet forge
    {6, 9, 0, false},    // shop
    {7, 19, 0, false},   // collections
    {8, 49, 0, false},   // the camera look of the scan button
    {9, 29, 0, false},   // campaign
    {12, 0, 65, false},  // review requests
    {13, 0, 135, false}, {14, 0, 305, false},
    {10, 399, 0, false},  // the high-level look of the scan button
};

}  // namespace

const TutorialUnlock* TutorialUnlocks(int& count) {
    count = int(std::size(kUnlocks));
    return kUnlocks;
}

bool TutorialDue(const TutorialUnlock& t, int wins, int losses) {
    // Must come first: the pub's row has minWins -1, which the last test would pass at 0 wins.
    if (t.afterLoss) return losses > 0;
    if (t.exactWins != 0) return wins == t.exactWins;
    // Strictly more, so a row with 49 falls due at the 50th win, where ScanTier also moves from 0
    // to 1.
    return wins > t.minWins;
}

const char* ScanButtonFile(bool cameraShown, bool highLevelShown) {
    if (highLevelShown) return "button_highlevel.png";
    if (cameraShown) return "button_camera.png";
    return "button_novice.png";
}

int ScanTier(int wins) {
    if (wins <= 49) return 0;
    if (wins <= 399) return 1;
    return 2;
}

const HintReveal* FindReveal(int k) {
    for (const HintReveal& r : kReveals)
        if (r.k == k) return &r;
    return nullptr;
}

bool IsReviewHint(int k) {
    return k == 12 || k == 13 || k == 14;
}
