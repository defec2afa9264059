#pragma once

#include "state/game_state.h"

// The duel code: a knight's worn equipment and duel wins as one decimal number, laid out
// as state/duel_code_layout.h says. It travels as a leaderboard score, a double.
//
// Enhancements count up to 9 and wins up to 89, so the code stays below 2^53 and reaches
// the other player unchanged. An item that is not of its place's kind or whose row or
// property do not fit their digits is coded as the new game's item of that place (weapon
// row 0, armour row 0, helmet row 3) without property or enhancement, so a damaged record
// can neither spill into its neighbours' digits nor make a stronger knight.
double DuelCode(const ItemRecord& weapon, const ItemRecord& armour, const ItemRecord& helmet,
                int wins);
