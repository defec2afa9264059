#pragma once

// Which monster group and row a scan's selector and row value name. The scan reads these
// off a barcode's digits, and the quests draw their wanted monster through the same bands so
// a quest never asks for a monster no scan of its tier can summon.

// The group 1-10 a selector 0-47 asks for at a tier (0-2 scans, 3 the random dungeon; any
// other tier reads as tier 0). A selector outside 0-47 is taken modulo 48.
int WantedGroup(int tier, int selector);
// The row of a group's table for a row value: value mod the group's row count (never
// negative), 0 for a group outside 1-10.
int GroupRow(int group, int value);
