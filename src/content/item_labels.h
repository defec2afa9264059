#pragma once

#include "content/table_sizes.h"

// Critical effects: a weapon's crit_effect c selects row c - 1.
extern const char* const Label_criname[content::kCritEffectRows * content::kLanguages];
extern const char* const Label_criinfo[content::kCritEffectRows * content::kLanguages];

// Item properties 0-7: weapons use the W tables, armours and helmets the A tables.
extern const char* const Label_Wproname[content::kPropertyRows * content::kLanguages];
extern const char* const Label_Wproinfo[content::kPropertyRows * content::kLanguages];
extern const char* const Label_Aproname[content::kPropertyRows * content::kLanguages];
extern const char* const Label_Aproinfo[content::kPropertyRows * content::kLanguages];

// Checked lookups: "" for a row or language outside the table.
const char* CritName(int crit_effect_row, int lang);
const char* CritInfo(int crit_effect_row, int lang);
const char* WeaponPropertyName(int property, int lang);
const char* WeaponPropertyInfo(int property, int lang);
const char* ArmourPropertyName(int property, int lang);
const char* ArmourPropertyInfo(int property, int lang);
