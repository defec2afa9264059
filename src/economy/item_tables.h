#pragma once

// What the equipment tables say about an item kind (1 weapon, 2 armour, 3 helmet) and row,
// answered for any pair: a kind or row no table has reads 0, so a damaged record prices at
// nothing and ranks nowhere instead of reading past a table.

inline constexpr int kItemWeapon = 1;
inline constexpr int kItemArmour = 2;
inline constexpr int kItemHelmet = 3;

inline constexpr int kItemRanks = 5;       // ranks 1-5
inline constexpr int kItemProperties = 7;  // properties 1-7; 0 is "none"

bool IsItemKind(int kind);
bool IsItemRow(int kind, int row);
int ItemRank(int kind, int row);
int ItemPrice(int kind, int row);
int WeaponClassOf(int row);  // 1 sword, 2 bow, 3 staff; 0 for a row no weapon has
