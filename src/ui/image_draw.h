#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// Makes a sprite of `file` and places it in `parent` in one call: anchor, position, opacity
// and z. Returns the sprite, which `parent` owns; null, with nothing added, when the picture
// is missing or there is no parent. A caller that reaches the sprite later keeps it in an
// engine::NodeHandle, whose remove() takes it off without touching a sprite already freed.
engine::Sprite* ImageDraw(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                          uint8_t opacity, engine::Vec2 position, int z);
