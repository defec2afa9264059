#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"

// The battle's hit display: the burst of attack kind `t` (a monster's attack kind, or a party
// fighter's weapon class) at size grade `a` (1–5) around p, added to the global effect list
// with `parent` (the battle scene) as its parent. Arrow and axe hits (kinds 2 and 7) first
// throw ((a − 1) / 2) × 2 + 2 blood droplets. Kind 9, kinds above 15 and kinds below 1 show
// nothing. Returns how many effects were added.
//
// BattleScene::DamagedEffect(t, a, p) is this with the scene itself as parent.
int DamagedEffect(engine::Node* parent, int t, int a, engine::Vec2 p);

// The number of droplets an arrow or axe hit of size grade a throws (a held to 1–5).
int BloodDropletCount(int a);
