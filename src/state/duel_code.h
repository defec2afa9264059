#pragma once

#include "state/game_state.h"

// The duel code: a knight's worn equipment and duel wins as one decimal number, digit 0 the
// least significant: helmet enhance, property, row + 1 (3 digits); armour the same; weapon
// enhance, property, row + 1 (2 digits); wins (4 digits). It travels as a leaderboard score,
// so it is summed in double precision, the weapon and wins terms as exact 64-bit integers.
//
// Enhancements count up to 9 and wins 0-9999. An item that is not of its place's kind or
// whose row or property do not fit their digits is coded as row 0 without property or
// enhancement, so a damaged record can never spill into its neighbours' digits.
double DuelCode(const ItemRecord& weapon, const ItemRecord& armour, const ItemRecord& helmet,
                int wins);
