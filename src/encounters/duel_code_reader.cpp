/*
 * Unpacks a duel code, one decimal integer, into three worn items and a win count. ReadItem cuts
 * out one item's digits and falls back for that item alone, so damage to one leaves the others
 * readable.
 */
#include "encounters/duel_code_reader.h"

#include <algorithm>
#include <cmath>

#include "state/duel_code_layout.h"
#include "state/record_rules.h"

namespace {

// 2^63, the first double beyond the 64-bit range.
constexpr double kBeyondInt64 = 9223372036854775808.0;

bool ReadItem(int64_t code, const DuelItemDigits& d, WornItem& item) {
    // Rows are coded one higher than they are: a coded 1 is row 0, and a coded 0 gives -1.
    const int row = static_cast<int>((code / d.row_divisor) % d.row_modulus) - 1;
    const int property = static_cast<int>((code / d.property_divisor) % 10);
    const int enhance = static_cast<int>((code / d.enhance_divisor) % 10);
    if (!IsEquipmentRow(d.kind, row) || property >= kPropertyCount) {
        item = {d.fallback_row, 0, 0};
        return false;
    }
    item = {row, property, enhance};
    return true;
}

}  // namespace

DecodedDuelCode DecodeDuelCode(int64_t code) {
    DecodedDuelCode decoded;
    decoded.code = code;
    // A negative code has no digits to read: every place reads as its fallback.
    const int64_t digits = code < 0 ? -1 : code;
    const bool weapon = ReadItem(digits, kDuelWeaponDigits, decoded.loadout.weapon);
    const bool armour = ReadItem(digits, kDuelArmourDigits, decoded.loadout.armour);
    const bool helmet = ReadItem(digits, kDuelHelmetDigits, decoded.loadout.helmet);
    if (code < 0) return decoded;
    const int64_t wins = code / kDuelWinsDivisor;
    decoded.wins = static_cast<int>(std::min<int64_t>(wins, kDuelMaxReadWins));
    // The three reads are finished before this test; calling ReadItem inside the && chain would
    // skip the items after the first damaged one.
    decoded.valid = weapon && armour && helmet && code < kDuelCodeLimit;
    return decoded;
}

int64_t DuelCodeFromDouble(double code) {
    if (!std::isfinite(code) || code < 0.0) return -1;
    // Casting a double outside the integer's range is undefined, so this comes before the cast.
    // INT64_MAX lies above kDuelCodeLimit and decodes as not valid.
    if (code >= kBeyondInt64) return INT64_MAX;
    return static_cast<int64_t>(code);
}
