#pragma once

#include "content/table_sizes.h"

// General message texts, (Korean, English, Japanese) per row; rows with nothing to show
// are empty strings. Read through TextCell or MessageText.
extern const char* const LabelInfo[content::kMessageRows * content::kLanguages];

// The message of `row` in `lang`, "" outside the table.
const char* MessageText(int row, int lang);
