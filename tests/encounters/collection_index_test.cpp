/*
 * Checks that one running index walks the monster groups in order, that each index below
 * kCollectionSize finds a real monster, and that an index outside gives group 0.
 */
#include "encounters/collection_index.h"

#include <gtest/gtest.h>

#include "content/monsters.h"

namespace {

TEST(CollectionIndex, RunsThroughTheGroupsInOrder) {
    struct Case {
        int index, group, number;
    };
    // Most cases are a group's first row: group 1 fills indexes 0 to 5, so 6 opens group 2, and 13
    // opens group 3.
    const Case cases[] = {{0, 1, 0},  {5, 1, 5},   {6, 2, 0},  {12, 2, 6}, {13, 3, 0},
                          {21, 4, 0}, {30, 5, 0},  {38, 6, 0}, {45, 7, 0}, {51, 8, 0},
                          {56, 9, 0}, {60, 10, 0}, {63, 10, 3}};
    for (const Case& c : cases) {
        const CollectionMonster m = CollectionMonsterAt(c.index);
        EXPECT_EQ(m.group, c.group) << c.index;
        EXPECT_EQ(m.number, c.number) << c.index;
    }
}

TEST(CollectionIndex, EveryIndexNamesAMonsterAndNothingOutside) {
    for (int i = 0; i < kCollectionSize; ++i) {
        const CollectionMonster m = CollectionMonsterAt(i);
        EXPECT_NE(FindMonster(m.group, m.number), nullptr) << i;
    }
    for (int outside : {-1, kCollectionSize, 1000})
        EXPECT_EQ(CollectionMonsterAt(outside).group, 0);
}

}  // namespace
