#pragma once

// The six values every fighter of a battle is made of, whichever side it is on: the knight
// and the mercenary, a monster of an encounter slot, the friend's knight of a duel. Each
// side computes them its own way and the battle reads them the same way.
struct FightingValues {
    int attack = 0;
    int defence = 0;
    float hp = 0;      // current hit points
    float hp_max = 0;  // hit points at the start of the fight
    float speed = 0;   // movement and attack speed
    int critical = 0;  // critical chance in percent points
};
