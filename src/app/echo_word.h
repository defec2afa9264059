#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A word from the command line or a script as an error line may show it: its first 60
// characters ("..." marks the cut), every byte that is not part of valid UTF-8 and every
// control character written as \xNN. A pasted megabyte or a stray newline in an argument so
// never turns the one-line error into a flood or a second line, and the terminal is never
// handed raw bytes.
std::string EchoWord(std::string_view word);

inline constexpr size_t kEchoedCharacters = 60;
