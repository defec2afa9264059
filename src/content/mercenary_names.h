#pragma once

#include "content/table_sizes.h"

// Mercenary first names by name_row: the three cells of a row are independent names, one per
// language, not translations of each other.
extern const char* const Label_solname[content::kMercenaryNameRows * content::kLanguages];

// The name of `name_row` in `lang`, "" outside the table.
const char* MercenaryName(int name_row, int lang);
