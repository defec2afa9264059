#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "battle/fighter_stats.h"

// An item word ROW[:PROPERTY[:ENHANCE]] for a table of `rows` rows: the row inside the table,
// the property 0-7 and the enhancement 0-kMaxEnhance. False for anything else.
bool ReadItemWord(const std::string& word, int rows, WornItem& out);

// The fighter fields the knight and mercenary commands print, with Character_CriMinus as it
// stands after the values were made.
nlohmann::ordered_json FighterJson(const FighterStats& stats);
