#pragma once

#include <string>

// The shortest decimal text that reads back as the same float ("1.752", "484", "0.1"), so a
// number written to a log or a JSON answer means exactly the value the game holds.
std::string ShortestText(float value);
