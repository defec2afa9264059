#pragma once

// The three items a knight wears, as a duel code carries them and as the party's values are
// computed from them: each a table row with its property and enhancement.

struct WornItem {
    int row = 0;
    int property = 0;
    int enhance = 0;
};

struct KnightLoadout {
    WornItem weapon;
    WornItem armour;
    WornItem helmet;
};
