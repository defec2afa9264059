#pragma once

// The drawing routines a manifest line can name as its look, and the few helpers they share.

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "manifest_parser.h"
#include "text.h"

namespace assetgen {

using DrawFn = void (*)(Canvas&, const Asset&);
using LookTable = std::vector<std::pair<const char*, DrawFn>>;

// Each family of looks lives in its own file and hands its table to the registry.
LookTable interfaceLooks();
LookTable figureLooks();
LookTable effectLooks();

// The picture look of that name, or nullptr.
DrawFn findPictureLook(const std::string& name);

// Helpers shared by the looks.
Rgba colorOption(const Asset& a, const char* key, Rgba fallback);
// Item properties 0–7 as picture variants 1–8: plain, frost, fire, poison, sharp, strong,
// fatal, swift.
Rgba propertyColor(int variant);
// Ranks 1–5: iron, green, blue, purple, gold.
Rgba rankColor(int rank);
// The colour a line asks for: palette=property (the first group is a picture variant 1–8),
// palette=code (an item property 0–7), palette=rank (1–5), else its color option.
Rgba paletteColor(const Asset& a, Rgba fallback);
// The caption in the asset's face, fitted into a box centred on (cx, cy).
void drawCaption(Canvas& c, const Asset& a, const std::string& text, float cx, float cy, float maxW,
                 float maxH, float size, Rgba color = {255, 255, 255, 255});

// A pictogram ("coin", "potion", "gem", "heart", "sword", "bow", "staff", "shield", "boot",
// "weight", "star", "crit", "clock", "check", "lightning", "camera", "chest", "arrow",
// "down", "music", "sound", "trophy", "people") in the s × s box whose top-left is (x, y).
void drawIcon(Canvas& c, const std::string& shape, float x, float y, float s, Rgba color);

// The wells=, icons= and words= options: pictograms and words at the points a layout writes
// numbers beside.
void drawMarks(Canvas& c, const Asset& a);

// y measured up from the picture's bottom edge, as the game's layouts give positions.
inline float up(const Canvas& c, float y) {
    return float(c.height()) - y;
}

}  // namespace assetgen
