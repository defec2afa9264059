#pragma once

#include <array>

#include "content/table_sizes.h"

// One weapon row. Rows 0-19 swords, 20-29 bows, 30-39 staffs; "weapon%d.png" is row + 1.
struct WeaponInfo {
    int rank;          // tier 1-5
    int price;         // shop price in gold
    int attack;        // base attack
    float speed;       // base attack speed, slowed by the armour's weight
    int weapon_class;  // 1 sword, 2 bow, 3 staff
    int crit_effect;   // 1-8: row crit_effect - 1 of Label_criname / Label_criinfo
    const char* name_ko;
    const char* name_en;
    const char* name_ja;
};

inline constexpr int kWeaponSword = 1;
inline constexpr int kWeaponBow = 2;
inline constexpr int kWeaponStaff = 3;

extern const std::array<WeaponInfo, content::kWeaponRows> i_WeaponInfo;

// The row, or nullptr when `row` is outside the table.
const WeaponInfo* WeaponRow(int row);
