#include "state/duel_code.h"

#include <algorithm>
#include <cstdint>

#include "state/record_rules.h"

namespace {

struct CodedItem {
    int64_t row_plus_one = 1;
    int64_t property = 0;
    int64_t enhance = 0;
};

CodedItem coded(const ItemRecord& item, int kind) {
    if (item.kind != kind || !IsEquipmentRow(kind, item.row) || item.property < 0 ||
        item.property >= kPropertyCount)
        return {};
    return {item.row + 1, item.property, std::clamp(item.enhance, 0, 9)};
}

}  // namespace

double DuelCode(const ItemRecord& weapon, const ItemRecord& armour, const ItemRecord& helmet,
                int wins) {
    const CodedItem h = coded(helmet, 3);
    const CodedItem a = coded(armour, 2);
    const CodedItem w = coded(weapon, 1);
    const int64_t clampedWins = std::clamp(wins, 0, 9999);

    double code = static_cast<double>(h.enhance);
    code += 10.0 * static_cast<double>(h.property);
    code += 100.0 * static_cast<double>(h.row_plus_one);
    code += 1e5 * static_cast<double>(a.enhance);
    code += 1e6 * static_cast<double>(a.property);
    code += 1e7 * static_cast<double>(a.row_plus_one);
    code += static_cast<double>(10'000'000'000LL * w.enhance);
    code += static_cast<double>(100'000'000'000LL * w.property);
    code += static_cast<double>(1'000'000'000'000LL * w.row_plus_one);
    code += static_cast<double>(100'000'000'000'000LL * clampedWins);
    return code;
}
