#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names reach the game from the host and from the saved game, both outside its control, and
// end up in labels and in the store. This makes any bytes into valid UTF-8: each maximal
// ill-formed part (a stray continuation byte, a cut-off sequence, an overlong form, a
// surrogate, a code point above U+10FFFF) and each NUL becomes one U+FFFD, and the result is
// cut at a character boundary so it is at most `maxBytes` long.
std::string ValidUtf8(std::string_view bytes, size_t maxBytes);

// Host names longer than this are cut; leaderboard names are far shorter.
inline constexpr size_t kMaxNameBytes = 96;
