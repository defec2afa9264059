#pragma once

#include <string>

// Picture names with numbers in them ("swordfx%d.png", "swordattack%d_2.png"). A pattern
// takes exactly one %d; numbers outside the pictures' range give a name with no picture.
std::string NumberedFile(const char* pattern, int n);
