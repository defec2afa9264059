#pragma once

#include "content/table_sizes.h"

// The refusals and closings that need their own words beyond the general messages: why a
// trade did not happen, why a question went away. (Korean, English, Japanese) per row.
inline constexpr int kNoticeRows = 2;
inline constexpr int kNoticePurseFull = 0;       // the gold would pass what a purse holds
inline constexpr int kNoticeBoxItemExpired = 1;  // a keeping-box item's day ran out meanwhile

extern const char* const NoticeInfo[kNoticeRows * content::kLanguages];

// The notice of `row` in `lang`, "" outside the table.
const char* NoticeText(int row, int lang);
