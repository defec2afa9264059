#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// A still figure of a knight or soldier in its walking pose, dressed in the items of three
// table rows: the helmet picture is the body (anchor (0.5, 0) at `point`) and carries the
// armour, the hair for hair-style helmets, the weapon and, for a bow, its string, placed as
// the party's figures are in battle, then scaled × 2. Used by the pub's rows and the
// mercenary popups; the parts come from the pictures "helm%d_1.png", "armor%d_1.png",
// "hair%d_1.png" and "weapon%d.png" (rows + 1). `scale` replaces the × 2 where a figure must
// fit a smaller frame.
struct SoldierFigure {
    engine::Sprite* body = nullptr;  // null when the helmet picture is missing
    engine::Sprite* armour = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* weapon = nullptr;
    engine::Sprite* bowstring = nullptr;
};

SoldierFigure CreateSoldierFigure(engine::Node* parent, engine::Vec2 point, int weapon_row,
                                  int armour_row, int helmet_row, int z, float scale = 2);
