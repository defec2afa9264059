#pragma once

// Gold prices of the mercenary hall, from the ranks of a soldier's three items (weapon,
// helmet, armour table rows) and his level. Rows outside their tables count as rank 0; every
// figure is computed wide and held to the int range.

// (wR + 2) × (hR + 2) × (aR + 2) × (level + 10) × 3 + 500
int HirePrice(int level, int weapon_row, int armour_row, int helmet_row);
// (wR + 2) × (hR + 2) × (aR + 2) × level × 3 + 200
int LevelUpPrice(int level, int weapon_row, int armour_row, int helmet_row);
// (wR + 2) × (hR + 2) × (aR + 2) × (level + 10) × 5
int RehirePrice(int level, int weapon_row, int armour_row, int helmet_row);
