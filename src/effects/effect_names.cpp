/*
 * Formats a number into a picture name, cut to 95 characters.
 */
#include "effects/effect_names.h"

#include <cstdio>

std::string NumberedFile(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
