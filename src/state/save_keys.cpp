/*
 * Builds a record's store key by writing up to two numbers into the "%d" places of a pattern.
 */
#include "state/save_keys.h"

namespace save_keys {

std::string Key(std::string_view pattern, int first, int second) {
    std::string key;
    const int values[2] = {first, second};
    int used = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A lone '%' or a third "%d" is copied as it stands.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd' && used < 2) {
            key += std::to_string(values[used++]);
            ++i;
        } else {
            key += pattern[i];
        }
    }
    return key;
}

}  // namespace save_keys
