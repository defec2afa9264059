#pragma once

#include "content/table_sizes.h"

// The monster collection lists all 64 monsters in one run: group 1's six first, then group
// 2's seven, and so on to group 10. An index of that run names one monster.
inline constexpr int kCollectionSize = content::kMonsterRows;

struct CollectionMonster {
    int group = 0;   // 1-10; 0 for an index outside the collection
    int number = 0;  // 0-based row of the group
};

CollectionMonster CollectionMonsterAt(int index);
