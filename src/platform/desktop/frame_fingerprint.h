#pragma once

#include <cstdint>

#include "platform/engine/node.h"

namespace desktop {

// A digest of everything SceneDrawer would paint for a tree: each visible node's place,
// size, turn, scale, opacity and tint in drawing order, a sprite's picture, its part, flips
// and blending, a label's text and font, a clip's rectangle. Two frames with the same
// fingerprint look the same, so the window need not draw the second; a change a player
// cannot see (a tag, an action that has not moved anything yet, a hidden subtree) leaves it
// as it was.
uint64_t frameFingerprint(const engine::Node& root);

}  // namespace desktop
