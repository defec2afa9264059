#pragma once

// Unlocks the collection's achievement for the monster kinds the saved game has met: the
// highest step reached (10, 20 ... 60 kinds give achievements 1 to 6), none below 10.
void UnlockCollectionAchievement();
