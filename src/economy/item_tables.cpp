/*
 * Answers questions about a kind and row by choosing the content table for the kind and looking
 * the row up there, with a null row turned into 0 or false. Prices, sorting and repair can
 * therefore pass in unchecked record values.
 */
#include "economy/item_tables.h"

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"

bool IsItemKind(int kind) {
    // The range test relies on the three kinds being consecutive numbers.
    return kind >= kItemWeapon && kind <= kItemHelmet;
}

bool IsItemRow(int kind, int row) {
    switch (kind) {
        case kItemWeapon:
            return WeaponRow(row) != nullptr;
        case kItemArmour:
            return ArmorRow(row) != nullptr;
        case kItemHelmet:
            return HeadRow(row) != nullptr;
        default:
            return false;
    }
}

int ItemRank(int kind, int row) {
    switch (kind) {
        case kItemWeapon:
            return WeaponRow(row) ? WeaponRow(row)->rank : 0;
        case kItemArmour:
            return ArmorRow(row) ? ArmorRow(row)->rank : 0;
        case kItemHelmet:
            return HeadRow(row) ? HeadRow(row)->rank : 0;
        default:
            return 0;
    }
}

int ItemPrice(int kind, int row) {
    switch (kind) {
        case kItemWeapon:
            return WeaponRow(row) ? WeaponRow(row)->price : 0;
        case kItemArmour:
            return ArmorRow(row) ? ArmorRow(row)->price : 0;
        case kItemHelmet:
            return HeadRow(row) ? HeadRow(row)->price : 0;
        default:
            return 0;
    }
}

int WeaponClassOf(int row) {
    // Class 0 matches no weapon tab, so a weapon with an unknown row cannot be equipped.
    return WeaponRow(row) ? WeaponRow(row)->weapon_class : 0;
}
