/*
 * Packs three worn items and a win count into one decimal number: each field gets its own
 * power-of-ten slot and the slots are added. The three fallback items with no wins give
 * 1,000,010,000,400, where weapon row 0 adds 10^12, armour row 0 adds 10^7 and helmet row 3 adds
 * 400.
 */
#include "state/duel_code.h"

#include <algorithm>
#include <cstdint>

#include "state/duel_code_layout.h"
#include "state/record_rules.h"

namespace {

int64_t itemDigits(const ItemRecord& item, const DuelItemDigits& d) {
    const bool valid = item.kind == d.kind && IsEquipmentRow(d.kind, item.row) &&
                       item.property >= 0 && item.property < kPropertyCount;
    if (!valid) return (d.fallback_row + 1) * d.row_divisor;
    // An enhancement over 9 would carry into the property digit, so 12 is coded as 9.
    return (item.row + 1) * d.row_divisor + int64_t{item.property} * d.property_divisor +
           std::clamp(item.enhance, 0, kDuelMaxEnhance) * d.enhance_divisor;
}

}  // namespace

double DuelCode(const ItemRecord& weapon, const ItemRecord& armour, const ItemRecord& helmet,
                int wins) {
    const int64_t code = itemDigits(helmet, kDuelHelmetDigits) +
                         itemDigits(armour, kDuelArmourDigits) +
                         itemDigits(weapon, kDuelWeaponDigits) +
                         std::clamp(wins, 0, kDuelMaxCodedWins) * kDuelWinsDivisor;
    // Below 2^53, so the double holds it exactly.
    return static_cast<double>(code);
}
