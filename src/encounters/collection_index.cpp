/*
 * Finds a monster by walking the groups' row counts; index 6 passes group 1's six rows and gives
 * {2, 0}.
 */
#include "encounters/collection_index.h"

#include "content/monsters.h"

CollectionMonster CollectionMonsterAt(int index) {
    if (index < 0) return {};
    int first = 0;
    for (int group = 1; group <= 10; ++group) {
        const int rows = MonsterRowCount(group);
        if (index < first + rows) return {group, index - first};
        first += rows;
    }
    return {};
}
