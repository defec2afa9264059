#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// The small pieces the list rows and the item popups are made of: pictures, number texts,
// table texts, and the names and values of an item.

inline constexpr engine::Color3 kTextYellow{255, 255, 0};
inline constexpr engine::Color3 kTextRed{255, 0, 0};
inline constexpr engine::Color3 kTextBlack{0, 0, 0};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kLeftMiddle{0, 0.5f};

// A sprite of `file` on `parent`; null (nothing added) when the picture is missing.
engine::Sprite* AddPicture(engine::Node* parent, const std::string& file, engine::Vec2 position,
                           engine::Vec2 anchor = kCentre, int z = 0);
// A number or fixed Latin text in the bitmap font.
engine::Label* AddNumberText(engine::Node* parent, const std::string& text, engine::Vec2 position,
                             float scale = 0.4f, engine::Vec2 anchor = kCentre, int z = 0);
// A text of the game's tables: the bitmap font at `bitmapScale` in English, the language's
// TrueType font at `trueTypeSize` otherwise.
engine::Label* AddTableText(engine::Node* parent, const std::string& text, engine::Vec2 position,
                            engine::Vec2 anchor = kCentre, float trueTypeSize = 14,
                            float bitmapScale = 0.4f, int z = 0);

// Fades a piece to the dimmed look the scenes ignore (opacity 100); harmless on null.
void DimPiece(engine::Node* piece);
void HidePiece(engine::Node* piece);  // opacity 0

// Picture and text names of item kind 1-3 and table row: "weapon%d.png" / "armor%d.png" /
// "helm%d.png" (row + 1); the table name in the current language; the property's name and
// description (weapon or armour tables by kind). Empty for a kind no table has.
std::string ItemPictureFile(int kind, int row);
std::string ItemName(int kind, int row);
std::string PropertyName(int kind, int property);
std::string PropertyInfo(int kind, int property);

// The two values an item shows in a row, as the lists print them: weapon attack and speed
// ("%.1f"), armour defence and weight, helmet hit-point bonus and critical.
struct ItemValueTexts {
    std::string first;
    std::string second;
};
ItemValueTexts ItemValueTextsOf(int kind, int row, int enhance);

// "%d:%02d:%02d" of a number of seconds, negative read as 0.
std::string ClockText(int seconds);
