#include "encounters/duel_code_reader.h"

#include <algorithm>
#include <cmath>

#include "state/record_rules.h"

namespace {

struct ItemDigits {
    int64_t row_divisor;  // where row + 1 starts
    int64_t row_modulus;  // how many values its digits hold
    int64_t property_divisor;
    int64_t enhance_divisor;
    int kind;  // 1 weapon, 2 armour, 3 helmet
};

constexpr ItemDigits kWeaponDigits = {1'000'000'000'000LL, 100, 100'000'000'000LL, 10'000'000'000LL,
                                      1};
constexpr ItemDigits kArmourDigits = {10'000'000LL, 1000, 1'000'000LL, 100'000LL, 2};
constexpr ItemDigits kHelmetDigits = {100, 1000, 10, 1, 3};
constexpr int64_t kWinsDivisor = 100'000'000'000'000LL;
constexpr int kMaxWins = 9999;

// 2^63, the first double beyond the 64-bit range.
constexpr double kBeyondInt64 = 9223372036854775808.0;

bool ReadItem(int64_t code, const ItemDigits& d, WornItem& item) {
    const int row = static_cast<int>((code / d.row_divisor) % d.row_modulus) - 1;
    const int property = static_cast<int>((code / d.property_divisor) % 10);
    const int enhance = static_cast<int>((code / d.enhance_divisor) % 10);
    if (!IsEquipmentRow(d.kind, row) || property >= kPropertyCount) {
        item = {};
        return false;
    }
    item = {row, property, enhance};
    return true;
}

}  // namespace

DecodedDuelCode DecodeDuelCode(int64_t code) {
    DecodedDuelCode decoded;
    decoded.code = code;
    if (code < 0) return decoded;
    const bool weapon = ReadItem(code, kWeaponDigits, decoded.loadout.weapon);
    const bool armour = ReadItem(code, kArmourDigits, decoded.loadout.armour);
    const bool helmet = ReadItem(code, kHelmetDigits, decoded.loadout.helmet);
    const int64_t wins = code / kWinsDivisor;
    decoded.wins = static_cast<int>(std::min<int64_t>(wins, kMaxWins));
    decoded.valid = weapon && armour && helmet && code < kDuelCodeLimit;
    return decoded;
}

int64_t DuelCodeFromDouble(double code) {
    if (!std::isfinite(code) || code < 0.0) return -1;
    if (code >= kBeyondInt64) return INT64_MAX;
    return static_cast<int64_t>(code);
}
