#pragma once

#include <SDL.h>

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"

namespace desktop {

class SceneDrawer;

// Draws a bitmap-font label glyph by glyph from the font's page pictures, laid out by the
// same font metrics the engine measured the label with. A font or page that cannot be read
// draws nothing.
void drawBitmapLabel(SceneDrawer& drawer, const engine::Label& label,
                     const engine::Affine& toPixels, SDL_Color color);

// The asset name of a page picture: pages are named relative to the .fnt file's folder.
std::string pageAssetName(const std::string& fntFile, const std::string& page);

}  // namespace desktop
