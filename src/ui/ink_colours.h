#pragma once

#include "platform/engine/label.h"

// Text colours for the cream boxes (message popups, item and soldier popups): white and the
// tables' yellow vanish on cream, so texts there are drawn in ink, and what the tables mark
// in yellow (properties) in a deep amber.
inline constexpr engine::Color3 kInkOnCream{64, 40, 24};
inline constexpr engine::Color3 kAmberOnCream{150, 84, 0};

// Gives a label the ink colour; harmless on null (a missing font gives no label).
inline void Ink(engine::Label* label, engine::Color3 colour = kInkOnCream) {
    if (label != nullptr) label->setColor(colour);
}

// A row's name in a TrueType font (Korean, Japanese) has only a thin edge, and white reads
// poorly on the light rows: it takes the ink. The bitmap font's thick dark edge reads there.
inline void InkIfTrueType(engine::Label* label, engine::Color3 colour = kInkOnCream) {
    if (label != nullptr && label->fontKind() == engine::Label::FontKind::TrueType)
        Ink(label, colour);
}
