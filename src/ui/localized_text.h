#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"

// A text of the game's tables in the current language's font: the bitmap font at
// `bitmapScale` for English, the Korean or Japanese TrueType font at `trueTypeSize`
// otherwise. Numbers and fixed Latin texts always use ImageFont directly.
engine::Label* CreateLocalizedText(engine::Node* parent, const std::string& text,
                                   float trueTypeSize, float bitmapScale, engine::Vec2 anchor,
                                   uint8_t opacity, engine::Vec2 position, int z);

// Shrinks a label (keeping its anchor) until it is at most maxWidth wide; a text in another
// language often runs longer than the room a layout gives the English one. Harmless on null.
void FitToWidth(engine::Label* label, float maxWidth);
