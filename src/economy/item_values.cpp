/*
 * Looks up an item's table row and raises its values by the enhancement through Raised, leaving
 * the fields of other kinds at their zero defaults.
 */
#include "economy/item_values.h"

#include "content/armours.h"
#include "content/helmets.h"
#include "content/weapons.h"
#include "economy/item_tables.h"
#include "state/record_rules.h"

namespace {

// e + base × (1 + rate × e), in double precision and truncated, as every screen shows it.
int Raised(double base, int e, double rate) {
    // The flat e is added before truncation: base 12, e 1 and rate 0.4 give 1 + 16.8 = 17.8, shown
    // as 17.
    return static_cast<int>(e + base * (1 + rate * e));
}

}  // namespace

ItemValues ShownItemValues(int kind, int row, int enhance) {
    ItemValues v;
    // Enhancements outside 0 to kMaxEnhance return the zero-filled result before any table is
    // read.
    if (enhance < 0 || enhance > kMaxEnhance) return v;
    const int e = enhance;
    switch (kind) {
        case kItemWeapon:
            if (const WeaponInfo* w = WeaponRow(row)) {
                v.attack = Raised(w->attack, e, 0.4);
                v.speed = Raised(static_cast<double>(w->speed), e, 0.01);
            }
            break;
        case kItemArmour:
            if (const ArmorInfo* a = ArmorRow(row)) {
                v.defence = Raised(a->defence, e, 0.4);
                v.weight = a->weight;
            }
            break;
        case kItemHelmet:
            if (const HeadInfo* h = HeadRow(row)) {
                v.hp_bonus = Raised(h->hp_bonus, e, 0.5);
                v.critical = Raised(h->critical, e, 0.1);
            }
            break;
        default:
            break;
    }
    return v;
}
