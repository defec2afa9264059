// Duel cards are printed in the browser too, where no barcode writer library is linked, so
// the game draws its Code 128 itself. Only digits are ever printed (a duel code), which
// keeps this to code sets B and C.
#include "platform/desktop/code128.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

// Each symbol's widths (bar, space, bar, space, bar, space) in modules, by its value; 106
// is the stop, whose last bar is the seventh width.
constexpr std::array<const char*, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122",  "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123",  "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",  "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311",  "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411",  "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412",  "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",  "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211",  "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113",  "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;
constexpr int kCodeB = 100;  // in code set C: the next symbols are in code set B
constexpr int kDigitZeroInB = 16;

}  // namespace

std::vector<bool> code128Digits(const std::string& digits) {
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::vector<int> values;
    const size_t pairs = digits.size() / 2;
    if (pairs == 0) {
        values = {kStartB, kDigitZeroInB + (digits[0] - '0')};
    } else {
        values.push_back(kStartC);
        for (size_t i = 0; i < pairs; ++i)
            values.push_back((digits[2 * i] - '0') * 10 + (digits[2 * i + 1] - '0'));
        if (digits.size() % 2 == 1) {
            values.push_back(kCodeB);
            values.push_back(kDigitZeroInB + (digits.back() - '0'));
        }
    }
    // The check symbol: the start's value plus each symbol's value times its place.
    int check = values[0];
    for (size_t i = 1; i < values.size(); ++i) check += values[i] * int(i);
    values.push_back(check % 103);
    values.push_back(kStop);

    std::vector<bool> modules;
    for (int value : values) {
        bool bar = true;
        for (const char* width = kPatterns[size_t(value)]; *width != '\0'; ++width, bar = !bar)
            modules.insert(modules.end(), size_t(*width - '0'), bar);
    }
    return modules;
}

}  // namespace desktop
