#pragma once

#include <vector>

class ItemManager;

// One row of a forge's list: the table row and the two copies a job on it would merge.
struct ForgePair {
    int row;
    int best;    // the copy that is enhanced
    int second;  // the copy shown as its partner
};

// The pairs of the kind last counted by Total_ItemCount(kind), in table-row order, never
// more than its forgeable_total.
std::vector<ForgePair> ForgeablePairs(const ItemManager& items);

// How a pair's job starts: at once when its copies carry at most one property (the job takes
// that one, or none), or once the player has picked one of several in the title popup.
enum class ForgeStartWay { AtOnce, ChooseTitle };
ForgeStartWay HowForgeStarts(ItemManager& items, int kind, int best);
