#pragma once

#include <string>

// The TrueType face to write a player's name in. Names come from the host in any script and
// each face has only some: Hangul is the Korean face's, kana and kanji the Japanese face's;
// Latin letters are in both, so a Latin name is written in the face of the player's language.
const char* NameFont(const std::string& name);
