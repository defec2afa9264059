#pragma once

// Puts the inventory and the keeping box, as just read from the save, back into the shape
// every item rule counts on, and saves each record it changes. A damaged or edited save can
// leave an unreadable record between items, which would hide every item after it from
// counting, sorting, equipping and forging; and it can hold impossible equip states (two
// weapons in hand, an armour "worn" in the bag), which would make the knight wear two of a
// thing. Repaired:
//  - the occupied records of each store are moved to the front in their order, closing gaps;
//  - the first weapon in hand stays in hand (with none in hand, the first carried weapon is
//    taken in hand); a later one is carried if its class has no carried weapon yet, else
//    put in the bag; of each weapon class only the first carried weapon stays carried;
//  - of the armours and of the helmets only the first worn one stays worn; "carried" is a
//    weapon's state and puts any other item in the bag.
// Nothing is invented: an armour or helmet place left with no worn item stays empty.
void RepairLoadedItems();
